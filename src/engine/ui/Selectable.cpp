/*
 * Turns pointer presses and the usable state into one of three looks, shown by a tint or a scale.
 * The pointer handlers and OnDisable change the press and apply its look at once; LateUpdate picks
 * up changes that come without an event. They share Apply, which records the look in `shown_` for
 * LateUpdate to compare with.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    pressingPointer_ = data.pointerId;
    Apply(CurrentState());
}

// Usability is not checked here, so a control disabled while held still ends its press when the
// same pointer lifts.
void Selectable::OnPointerUp(PointerEventData& data) {
    if (!pressed_ || data.pointerId != pressingPointer_) return;
    pressed_ = false;
    pressingPointer_ = -1;
    Apply(CurrentState());
}

void Selectable::OnDisable() {
    pressed_ = false;
    pressingPointer_ = -1;
    Apply(State::Normal);
}

void Selectable::LateUpdate() {
    const State state = CurrentState();
    if (!applied_ || state != shown_) Apply(state);
}

void Selectable::Apply(State state) {
    const State before = applied_ ? shown_ : State::Normal;
    shown_ = state;
    applied_ = true;
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic.Get())
            graphic->SetTint(state == State::Pressed    ? colors.pressed
                             : state == State::Disabled ? colors.disabled
                                                        : colors.normal);
    } else if (transition == Transition::Scale) {
        // The rest scale is read only on entering the press. Reading it again while pressed would
        // take the shrunk scale as rest, so 1 would go to 0.92 and then 0.8464.
        if (state == State::Pressed && before != State::Pressed) {
            restScale_ = transform().localScale();
            transform().SetLocalScale(restScale_ * pressedScale);
        } else if (state != State::Pressed && before == State::Pressed) {
            transform().SetLocalScale(restScale_);
        }
    }
}

}  // namespace engine
