/*
 * Copies the main camera's forward and up directions instead of aiming at its position, so
 * carriers in different places stay parallel; they share one static camera reference.
 */
#include "player/rigs/FacingFollowCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

engine::GameObject* FacingFollowCamera::CameraObject() {
    if (!_cameraObject)
        if (engine::Camera* main = engine::Camera::main()) _cameraObject = &main->gameObject();
    return _cameraObject.Get();
}

void FacingFollowCamera::FixedUpdate() {
    engine::GameObject* camera = CameraObject();
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    transform().LookAt(transform().position() + view.forward(), view.up());
}
