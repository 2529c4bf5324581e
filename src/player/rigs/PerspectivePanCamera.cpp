/*
 * Drags, zooms and repositions a perspective camera, with touch input gated by two flags: isLock
 * and zoomIn. Dragging compares plane points found by GetWorldPosition, one stored at the press
 * and one under the finger now. MoveCameraToTarget saves the game's view for MoveCameraToGameplay
 * to restore, and ZoomIn likewise saves the position that ZoomOut returns to. The scripted moves
 * share one tween handle.
 */
#include "player/rigs/PerspectivePanCamera.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "player/rigs/CameraMove.h"
#include "player/rigs/RigPointer.h"

namespace {
constexpr float kFarLeftOfEveryView = -1000;  // a remembered view left of this is no view
}

void PerspectivePanCamera::Awake() {
    if (!cam) cam = gameObject().GetComponent<engine::Camera>();
}

engine::Vec3 PerspectivePanCamera::GetWorldPosition(float z) const {
    if (!cam) return engine::Vec3(0);
    const engine::Ray ray = cam->ScreenPointToRay(rigs::PointerPosition());
    const float length = glm::length(planeDirection);
    const engine::Vec3 normal = length > 0 ? planeDirection / length : engine::Vec3(0, 0, 1);
    const engine::Vec3 onPlane{0, 0, z};
    const float facing = glm::dot(ray.direction, normal);
    // From an origin at z = -10 looking straight along +z, the plane z = 0 is 10 units along the
    // ray. A ray nearly parallel to the plane would divide by almost zero, so it yields its own
    // origin instead.
    const float along = std::abs(facing) < 1e-6f ? 0.0f : glm::dot(onPlane - ray.origin, normal) / facing;
    return ray.GetPoint(along);
}

void PerspectivePanCamera::Update() {
    if (zoomIn || isLock || !cam) return;
    engine::Transform& view = cam->transform();
    engine::Touch first, second;
    if (rigs::TwoTouches(first, second)) {
        const float before =
            glm::length((first.position - first.deltaPosition) - (second.position - second.deltaPosition));
        Zoom((glm::length(first.position - second.position) - before) * kPinchPerPixel);
    } else {
        if (rigs::PointerPressed()) touchStart = GetWorldPosition(groundZ);
        if (rigs::PointerHeld()) {
            engine::Vec3 target = view.position() + (touchStart - GetWorldPosition(groundZ)) * distance;
            const float around = targetObj ? targetObj->transform().position().x : 0.0f;
            // The x limits travel with the target: -5 and 5 around a target at x = 20 allow 15 to
            // 25. The inner max keeps the upper limit from falling below the lower one, for which
            // std::clamp is undefined.
            target.x =
                std::clamp(target.x, restrictMin.x + around, std::max(restrictMin.x, restrictMax.x) + around);
            target.z = std::clamp(target.z, restrictMin.z, std::max(restrictMin.z, restrictMax.z));
            // Capping the share at 1 keeps a long frame from overshooting the target. With damping
            // 1 and a frame of 0.02 seconds the camera covers 2% of the gap.
            const float step = std::clamp(damping * engine::Time::deltaTime(), 0.0f, 1.0f);
            view.SetPosition(glm::mix(view.position(), target, step));
        }
    }
    Zoom(engine::Input::scrollDelta());
}

void PerspectivePanCamera::Zoom(float increment) {
    if (increment == 0 || !cam) return;
    // Only the sign of the increment counts, not its size; zero has already returned.
    const engine::Vec3 offset = increment < 0 ? -zoomOffset : zoomOffset;
    engine::Transform& view = cam->transform();
    // The test uses the whole offset, although the step below takes just a frame's share of it.
    // With an offset of 30 and limits 80 and 156, zooming in is refused below a height of 110 and
    // zooming out above 126.
    const float height = view.position().y - offset.y;
    if (height < zoomOutMin || height > zoomOutMax) return;
    view.Translate(-offset * damping * engine::Time::deltaTime());
}

void PerspectivePanCamera::ChangeLightStatus(bool isEnable) {
    if (auto* mover = SingletonSceneScript<CameraMove>::TryInstance()) {
        // CameraMove is told to complete its tween before the lock changes hands; it gets the
        // opposite of the flag this rig takes.
        mover->CompleteTweenMoveCamera();
        mover->LockCamera(!isEnable);
    }
    isLock = isEnable;
}

void PerspectivePanCamera::MoveCameraToTarget() {
    // Comes before the view is saved below, so that CameraMove's tween is completed first. The
    // lock changes even when there is no camera or blueprint.
    ChangeLightStatus(false);
    if (!cam || !cameraBlueprint) return;
    engine::Transform& view = cam->transform();
    if (view.position().x > kFarLeftOfEveryView) gamePlay = view.position();
    const engine::Vec3 pose = cameraBlueprint->transform().position();
    const float around = targetObj ? targetObj->transform().position().x : 0.0f;
    view.SetPositionAndRotation({around + pose.x, pose.y, pose.z}, cameraBlueprint->transform().rotation());
    if (targetObj) targetObj->SetActive(true);
}

void PerspectivePanCamera::MoveCameraToGameplay() {
    ChangeLightStatus(true);
    // A zero height stands for no saved view, so without an earlier MoveCameraToTarget this
    // changes the lock and leaves the camera in place.
    if (cam && gamePlay.y != 0) cam->transform().SetPosition(gamePlay);
}

void PerspectivePanCamera::ZoomIn(engine::Vec3 position, float duration, std::function<void()> endAction) {
    if (!cam) return;
    zoomIn = true;
    startPosition = cam->transform().position();
    // The height of the given point is ignored: the camera ends at zoomOutMin above its x and z.
    move_ = engine::Tweens::Move(cam->transform(), {position.x, zoomOutMin, position.z}, duration)
                .OnComplete([endAction] {
                    if (endAction) endAction();
                });
}

void PerspectivePanCamera::ZoomOut(float duration, std::function<void()> endAction) {
    if (!cam) return;
    zoomIn = false;
    // Relies on ZoomIn having stored startPosition.
    move_ = engine::Tweens::Move(cam->transform(), startPosition, duration).OnComplete([endAction] {
        if (endAction) endAction();
    });
}

void PerspectivePanCamera::MoveCamera(engine::Vec3 position, float duration) {
    if (cam) move_ = engine::Tweens::Move(cam->transform(), position, duration);
}
