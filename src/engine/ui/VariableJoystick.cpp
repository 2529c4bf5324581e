/*
 * Turns one finger's position over the ring into a stick vector and moves the knob to match. A
 * press claims the pointer and runs the drag code at once, so a touch already off centre deflects
 * the stick; later events count only when their pointer id matches. Letting go or being disabled
 * clears both the claim and the vector.
 */
#include "engine/ui/VariableJoystick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {

Vec2 VariableJoystick::Direction() const {
    // A holding finger wins over the keys even while it rests in the dead zone.
    if (isHeld()) return input_;
    return useKeys ? Input::KeyStick() : Vec2(0);
}

void VariableJoystick::Start() {
    started_ = true;
    if (RectTransform* ring = background.Get()) fixedPosition_ = ring->anchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    RectTransform* ring = background.Get();
    // Until Start has read the laid-out position there is nothing to restore, so the mode is only
    // stored; Start applies it.
    if (!ring || !started_) return;
    if (type == JoystickType::Fixed) {
        ring->SetAnchoredPosition(fixedPosition_);
        ring->gameObject().SetActive(true);
    } else if (!isHeld()) {
        ring->gameObject().SetActive(false);
    }
}

void VariableJoystick::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;  // the stick answers the first pixel of movement
}

void VariableJoystick::MoveBackgroundTo(Vec2 screen, const Camera* camera) {
    RectTransform* ring = background.Get();
    if (!ring) return;
    const RectTransform* parent = ring->parentRect();
    Vec2 local;
    if (!parent || !parent->ScreenPointToLocal(screen, camera, local)) return;
    const Vec3 current = ring->transform().localPosition();
    ring->transform().SetLocalPosition({local, current.z});
    ring->ApplyLayout();
}

void VariableJoystick::OnPointerDown(PointerEventData& data) {
    if (isHeld() || !isActiveAndEnabled()) return;
    pointer_ = data.pointerId;
    if (joystickType != JoystickType::Fixed) {
        if (RectTransform* ring = background.Get()) ring->gameObject().SetActive(true);
        MoveBackgroundTo(data.position, data.pressEventCamera);
    }
    // Runs after the ring has moved, because the drag measures from the ring's current rectangle.
    OnDrag(data);
}

void VariableJoystick::OnDrag(PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    RectTransform* ring = background.Get();
    if (!ring) return;
    const Rect onScreen = ring->WorldRect();  // screen pixels on an overlay canvas
    // The floor keeps a ring of no size from dividing by zero.
    const Vec2 radius = glm::max(onScreen.size() * 0.5f, Vec2(1e-3f));
    Vec2 input = (data.position - onScreen.center()) / radius;
    // The unused axis goes before the length is taken, so the dead zone and the follow threshold
    // see only the kept axis.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = glm::length(input);
    const Vec2 normalised = magnitude > 0 ? input / magnitude : Vec2(0);
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        // With a threshold of 1, a radius of 100 pixels and a finger 150 to the right, the length
        // is 1.5 and the ring moves 50, leaving the finger on its edge.
        const Vec2 follow = normalised * (magnitude - moveThreshold) * radius;  // screen pixels
        MoveBackgroundTo(onScreen.center() + follow, data.pressEventCamera);
    }
    // Inputs beyond the dead zone are not rescaled: with a zone of 0.2, 0.3 stays 0.3.
    if (magnitude <= deadZone)
        input = Vec2(0);
    else if (magnitude > 1)
        input = normalised;
    input_ = input;
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition(input_ * ring->rect().size() * 0.5f * handleRange);
}

void VariableJoystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    Release();
    if (joystickType != JoystickType::Fixed)
        if (RectTransform* ring = background.Get()) ring->gameObject().SetActive(false);
}

// Deactivation lets go without touching the hierarchy that is being switched off.
void VariableJoystick::OnDisable() {
    Release();
}

void VariableJoystick::Release() {
    pointer_ = -1;
    input_ = Vec2(0);
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(Vec2(0));
}

}  // namespace engine
