/*
 * Places the camera at one of three viewpoints and runs slides and shakes on top of them. The
 * slide and the shake both write the position, so a viewpoint change completes them first and a
 * shake pauses the slide. The static lock only gates drag tracking in LateUpdate; the camera moves
 * themselves do not check it.
 */
#include "player/rigs/CameraMove.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/rigs/RigPointer.h"

void CameraMove::Start() {
    // The lock is static and outlives a scene's camera, so a reset hook reopens it. The static
    // local registers that hook once, however many cameras start.
    static const bool resetRegistered = [] {
        engine::World::AddResetHook([] { canMove_ = true; });
        return true;
    }();
    (void)resetRegistered;
    if (engine::Camera* main = engine::Camera::main()) fovCamera = main->fieldOfView;
    rotation = transform().rotation();
    originalPosition = transform().position();
    positionStart = engine::Vec2(originalPosition.x, originalPosition.y);
}

void CameraMove::LateUpdate() {
    if (!canMove_ || _cameraMoveType != CameraMoveType::Mine) return;
    if (rigs::PointerPressed()) positionStart = rigs::PointerPosition();
    if (!rigs::PointerHeld()) return;
    const engine::Vec2 pointer = rigs::PointerPosition();
    // A drag from y 400 to 600 on a screen 1000 high gives 20. While the height equals that of the
    // start, the start follows the pointer and the last distance is kept.
    if (pointer.y != positionStart.y)
        _distance = (pointer - positionStart) / engine::Input::screenSize().y * 100.0f;
    else
        positionStart = pointer;
}

void CameraMove::OnMoveCamera(CameraMoveType type) {
    // Completed before the position is read and set below, so the mine view is saved at the
    // slide's end and no running tween overwrites the new viewpoint.
    moveTweenerCore.Complete();
    shakeTweener.Complete();
    // Remembers where the mine view was left, so returning to it restores that position; its
    // rotation still comes from the table.
    if (_cameraMoveType == CameraMoveType::Mine && type != CameraMoveType::Mine)
        _cameraPosition[0] = transform().position();
    _cameraMoveType = type;
    const int index = static_cast<int>(type);
    transform().SetPosition(_cameraPosition[index]);
    transform().SetEulerAngles(_cameraRotation[index]);
    if (engine::Camera* main = engine::Camera::main())
        main->fieldOfView = type == CameraMoveType::Battle ? kBattleFieldOfView : kViewFieldOfView;
}

void CameraMove::MoveCameraZ(float z) {
    const engine::Vec3 here = transform().position();
    // Kept alive after finishing because ResetCamera restarts this tween.
    moveTweenerCore = engine::Tweens::Move(transform(), {here.x, here.y, z}, kMoveZSeconds)
                          .SetEase(engine::Ease::Linear)
                          .SetAutoKill(false);
}

void CameraMove::CompleteTweenMoveCamera() {
    moveTweenerCore.Complete();
    shakeTweener.Complete();
}

void CameraMove::ShakeCamera() {
    shakeTweener.Complete();
    // Paused after the old shake completes, since that shake's callback can set the slide going
    // again.
    moveTweenerCore.Pause();
    shakeTweener =
        engine::Tweens::ShakePosition(transform(), kShakeSeconds, {1, 0, 1}, 50, 45, true).OnComplete([this] {
            // Resumes only a slide that was interrupted, not one that had already ended.
            if (!moveTweenerCore.IsPlaying() && !moveTweenerCore.IsComplete()) moveTweenerCore.Play();
        });
}

void CameraMove::EndGameCameraEffect(engine::Vec3 position, float duration) {
    const engine::Vec3 here = transform().position();
    tweenerMoveCamera = engine::Tweens::Move(transform(), {here.x, 20, position.z + 15}, duration)
                            .SetEase(engine::Ease::Linear);
}

void CameraMove::ResetCamera() {
    if (engine::Camera* main = engine::Camera::main()) main->fieldOfView = fovCamera;
    transform().SetRotation(rotation);
    moveTweenerCore.Restart();
}
