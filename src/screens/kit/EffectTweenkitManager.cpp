/*
 * Gathers the effects under its object once, in Awake, and passes each enable and disable on to
 * them; an effect added later is not picked up.
 */
#include "screens/kit/EffectTweenkitManager.h"

#include "engine/scene/GameObject.h"

void EffectTweenkitManager::Awake() {
    for (engine::Component* component : gameObject().GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<IEffectTweenkit*>(component)) _effects.emplace_back(component);
}

template <typename Call>
void EffectTweenkitManager::Each(Call call) {
    // The list holds plain components, so each use casts back to the interface; a null one is
    // skipped.
    for (const engine::Ref<engine::Component>& effect : _effects)
        if (auto* kit = dynamic_cast<IEffectTweenkit*>(effect.Get())) call(*kit);
}

void EffectTweenkitManager::OnEnable() {
    Each([](IEffectTweenkit& effect) { effect.OnPlay(); });
}

void EffectTweenkitManager::OnDisable() {
    Each([](IEffectTweenkit& effect) { effect.OnHide(); });
}
