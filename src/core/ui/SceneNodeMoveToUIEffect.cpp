/*
 * Works out a world point from the element's screen position, then moves and shrinks the object
 * toward it in a routine, one step a frame. The target is computed once, so a camera or element
 * that moves during the flight is not followed.
 */
#include "core/ui/SceneNodeMoveToUIEffect.h"

#include "core/ui/EffectMotion.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

void SceneNodeMoveToUIEffect::MoveToUI() {
    engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::main();
    if (!uiElement || !camera) {
        engine::log::Error("SceneNodeMoveToUIEffect on {} has no {}", gameObject().name(),
                           uiElement ? "camera" : "UI element");
        return;
    }
    const engine::Vec3 screen = uiElement->transform().position();
    // The z given is the distance from the camera: a near plane at 0.3 puts the target 1.3 units
    // away.
    const engine::Vec3 target = camera->ScreenToWorldPoint(
        engine::Vec3(screen.x, screen.y, camera->nearClipPlane + kBeyondNearPlane));
    // Two flights would both write the transform each frame. The new one starts from wherever the
    // old one left the position and scale.
    StopRoutine(flight_);
    flight_ = StartRoutine(Fly(transform().position(), target, transform().localScale()));
}

engine::Routine SceneNodeMoveToUIEffect::Fly(engine::Vec3 from, engine::Vec3 to, engine::Vec3 fromScale) {
    const engine::Vec3 toScale(kEndScale);
    float elapsed = 0;
    while (elapsed < kSeconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float eased = EffectMotion::EaseOutQuad(elapsed / kSeconds);
        transform().SetPosition(from + (to - from) * eased);
        transform().SetLocalScale(fromScale + (toScale - fromScale) * eased);
    }
}
