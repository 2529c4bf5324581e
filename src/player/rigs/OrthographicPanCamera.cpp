/*
 * Chooses each frame between a two-finger pinch and a one-finger drag, then applies the wheel in
 * either case. A press stores the world point under the finger, and the drag covers a share of the
 * way back to it, set by distance, damping and frame time. Pinch and wheel meet in Zoom, where a
 * positive increment shrinks the view.
 */
#include "player/rigs/OrthographicPanCamera.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "player/rigs/RigPointer.h"

void OrthographicPanCamera::Awake() {
    camera_ = gameObject().GetComponent<engine::Camera>();
}

engine::Vec3 OrthographicPanCamera::WorldPoint(engine::Vec2 screen) const {
    return camera_ ? camera_->ScreenToWorldPoint({screen, 0}) : engine::Vec3(0);
}

void OrthographicPanCamera::Update() {
    if (!camera_) return;
    if (rigs::PointerPressed()) touchStart = WorldPoint(rigs::PointerPosition());
    engine::Touch first, second;
    if (rigs::TwoTouches(first, second)) {
        // Taking off the deltas gives last frame's finger positions. Fingers that go from 200 to
        // 250 pixels apart give 50 * 0.01, so the orthographic size drops by 0.5.
        const float before =
            glm::length((first.position - first.deltaPosition) - (second.position - second.deltaPosition));
        const float now = glm::length(first.position - second.position);
        Zoom((now - before) * kPinchPerPixel);
    } else if (rigs::PointerHeld()) {
        const float dt = engine::Time::deltaTime();
        const engine::Vec3 direction = touchStart - WorldPoint(rigs::PointerPosition());
        const engine::Vec3 step = direction * distance * damping * dt;
        // Frame time can be zero while the game is paused, hence the guard on the division.
        velocity = dt > 0 ? step / dt : engine::Vec3(0);
        transform().Translate(step);
    }
    Zoom(engine::Input::scrollDelta());
}

void OrthographicPanCamera::Zoom(float increment) {
    if (!camera_) return;
    camera_->orthographicSize = std::clamp(camera_->orthographicSize - increment, zoomOutMin, zoomOutMax);
}
