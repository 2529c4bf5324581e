#pragma once
// The base of controls the player presses (buttons, toggles, input fields): whether it
// can be used, and how its look follows its state (normal, pressed, disabled) by tinting
// its target graphic or scaling its object. A control is usable when `interactable` is
// set and no CanvasGroup above it says otherwise.
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition : uint8_t { None, ColorTint, Scale };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color pressed{0.8f, 0.8f, 0.8f, 1};
        Color disabled{0.65f, 0.65f, 0.65f, 0.6f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic that shows the state; the first graphic on the object when empty.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    float pressedScale = 0.92f;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void Awake() override;
    void OnDisable() override;
    // Applies the look of the current state (the interactable flag may change any time).
    void LateUpdate() override;

  private:
    enum class State : uint8_t { Normal, Pressed, Disabled };
    State CurrentState() const;
    void Apply(State state);

    bool pressed_ = false;
    int pressingPointer_ = -1;
    bool applied_ = false;
    State shown_ = State::Normal;
    Vec3 restScale_{1};
};

}  // namespace engine
