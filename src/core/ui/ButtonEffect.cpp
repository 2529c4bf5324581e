/*
 * Start collects the object's tween animations, and each click starts a routine that plays them
 * forward, waits and plays them backwards.
 */
#include "core/ui/ButtonEffect.h"

#include "core/data/Utils.h"
#include "engine/scene/GameObject.h"

namespace Effect {

void ButtonEffect::Start() {
    // The base call connects the button to OnClick; without it no click would start the effect.
    EffectClick::Start();
    _animations.clear();
    for (engine::TweenAnimation* animation : gameObject().GetComponents<engine::TweenAnimation>())
        _animations.emplace_back(animation);
}

void ButtonEffect::OnClick() {
    StartRoutine(ShowThenHide());
}

engine::Routine ButtonEffect::ShowThenHide() {
    OnShow();
    co_await Utils::GetWait(delayTime);
    OnHide();
}

void ButtonEffect::OnShow() {
    for (const engine::Ref<engine::TweenAnimation>& animation : _animations)
        if (engine::TweenAnimation* live = animation.Get()) live->PlayForward();
}

void ButtonEffect::OnHide() {
    for (const engine::Ref<engine::TweenAnimation>& animation : _animations)
        if (engine::TweenAnimation* live = animation.Get()) live->PlayBackwards();
}

}  // namespace Effect
