/*
 * Records the camera's lens and angle once in Start, then runs separate tweens on them, so a
 * change of one leaves the other alone.
 */
#include "player/camera/MainVirtualCinematicController.h"

#include "engine/tween/Tweens.h"

void MainVirtualCinematicController::Start() {
    engine::VirtualCamera* view = _camera.Get();
    if (!view) return;
    // ResetCamera returns to these two values, so they have to be read before anything tweens the
    // camera. Without a camera here the declared 40 degrees and zero angle stay.
    defaultFov = view->lens.fieldOfView;
    defaultAngle = view->transform().eulerAngles();
}

void MainVirtualCinematicController::ChangeFov(float fov, float duration) {
    if (engine::VirtualCamera* view = _camera.Get())
        view->TweenFieldOfView(fov, duration).SetEase(fovEffectType);
}

void MainVirtualCinematicController::ChangeAngle(const engine::Vec3& euler, float duration) {
    if (engine::VirtualCamera* view = _camera.Get())
        engine::Tweens::Rotate(view->transform(), euler, duration).SetEase(rotateEffectType);
}

void MainVirtualCinematicController::ResetCamera(float duration) {
    engine::VirtualCamera* view = _camera.Get();
    if (!view) return;
    view->TweenFieldOfView(defaultFov, duration);
    engine::Tweens::Rotate(view->transform(), defaultAngle, duration);
}
