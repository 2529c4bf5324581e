/*
 * Turns pointer events into feedback, a guarded click and its side effects. A press and release
 * only show and hide the parts gathered in Awake; a click must pass both the `_canClick` lock and
 * the engine button before ClickEvent runs. Vibration and the analytics report follow the
 * listeners.
 */
#include "core/ui/UIButton.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/Analytics.h"
#include "core/services/VibrateController.h"
#include "engine/scene/GameObject.h"

engine::Button* UIButton::BtnClick() {
    if (!btnClick) btnClick = gameObject().GetComponent<engine::Button>();
    return btnClick.Get();
}

void UIButton::Awake() {
    if (!_effects.empty()) return;
    std::vector<UI::Effect::IEffect*> found =
        showEffectInChildren ? gameObject().GetComponentsInChildren<UI::Effect::IEffect>(true)
                             : gameObject().GetComponents<UI::Effect::IEffect>();
    // Casts across from the interface to the component so that the part can be held by a Ref; an
    // effect that is not a component is left out.
    for (UI::Effect::IEffect* effect : found)
        if (auto* component = dynamic_cast<engine::Component*>(effect)) _effects.emplace_back(component);
}

void UIButton::OnPointerDown(engine::PointerEventData&) {
    if (_canClick) ShowEffect();
}

void UIButton::OnPointerUp(engine::PointerEventData&) {
    // Does not ask `_canClick`, so feedback shown by a press is still taken down if the button was
    // locked in the meantime.
    HideEffect();
}

void UIButton::SetUpEvent(UiAction action, bool isClearListeners) {
    // Clearing does not depend on `action`: an empty action with isClearListeners set just leaves
    // the button without listeners.
    if (isClearListeners) ClickEvent.RemoveAllListeners();
    if (action) ClickEvent.AddListener(std::move(action));
}

bool UIButton::Interactable() {
    engine::Button* button = BtnClick();
    // An object without an engine button counts as interactable, which leaves only `_canClick` to
    // hold clicks back.
    return !button || button->IsInteractable();
}

void UIButton::OnPointerClick(engine::PointerEventData&) {
    if (!_canClick || !Interactable()) return;
    if (!noClickLock) {
        // Locks before the listeners run, so a click that arrives while they are at work is
        // already refused.
        _canClick = false;
        Invoke([this] { _canClick = true; }, timeUnlock);
    }
    ClickEvent.Invoke();
    if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibrate->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
    if (!trackingId.empty()) FireBaseAnalytics::LogEventParams(EventAnalytics::CLICK_BUTTON + trackingId);
}

void UIButton::InteractionButton(bool isInteractable) {
    if (engine::Button* button = BtnClick()) button->interactable = isInteractable;
}

void UIButton::ShowEffect() {
    // A part that has been destroyed gives a null pointer, which dynamic_cast passes on as null,
    // so it is skipped.
    for (const engine::Ref<engine::Component>& part : _effects)
        if (auto* effect = dynamic_cast<UI::Effect::IEffect*>(part.Get())) effect->Show({});
}

void UIButton::HideEffect() {
    for (const engine::Ref<engine::Component>& part : _effects)
        if (auto* effect = dynamic_cast<UI::Effect::IEffect*>(part.Get())) effect->Hide({});
}
