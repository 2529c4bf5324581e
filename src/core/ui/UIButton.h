#pragma once
// The clickable control of every screen. It takes the pointer events itself: while a
// finger is down it shows its feedback parts (IEffect components on its object, or below
// it too), and a click invokes ClickEvent, vibrates 30 ms and, with a tracking id, reports
// "click_button_" + id to app analytics.
//
// After each click the button ignores clicks for `timeUnlock` seconds of scaled game time,
// so a double tap acts once. Buttons used while the game runs at a time scale of 0.01 or
// 0 (egg taps, the room choice, the skill) set `noClickLock`: the scaled lock would last
// minutes there, or forever.
//
// A button that has an engine Button on its object takes no click while that button is
// not interactable (InteractionButton(false), or a CanvasGroup above that says so).
#include <string>
#include <vector>

#include "core/ui/IEffect.h"
#include "core/ui/UiAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

class UIButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
  public:
    static constexpr int kVibrateMilliseconds = 30;
    static constexpr int kVibrateAmplitude = 30;

    // Seconds of scaled game time during which clicks after a click are ignored.
    float timeUnlock = 0.01f;
    // Feedback parts come from the object and all its children, else from the object only.
    bool showEffectInChildren = true;
    // When set, every click is reported as the analytics event "click_button_" + trackingId.
    std::string trackingId;
    // Never locks: for buttons used at a time scale of 0.01 or 0.
    bool noClickLock = false;
    // Components implementing UI::Effect::IEffect; found when the button wakes, unless a
    // template has set them.
    std::vector<engine::Ref<engine::Component>> _effects;
    // What a click does.
    engine::UiEvent<> ClickEvent;

    bool CanClick() const { return _canClick; }
    void SetCanClick(bool value) { _canClick = value; }
    // The engine button on the same object, or null; looked for while there is none.
    engine::Button* BtnClick();

    void Awake() override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    // Removes every listener of ClickEvent first when asked, then adds `action`.
    virtual void SetUpEvent(UiAction action, bool isClearListeners);
    // Not for subclasses to change: the lock, the event, the vibration and the report.
    void OnPointerClick(engine::PointerEventData& data) final;

    // Sets the interactable flag of the engine button.
    void InteractionButton(bool isInteractable);
    // Show or Hide on every feedback part, in order.
    void ShowEffect();
    void HideEffect();

  protected:
    bool _canClick = true;

  private:
    bool Interactable();

    engine::Ref<engine::Button> btnClick;
};
