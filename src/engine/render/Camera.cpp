/*
 * Picks the main camera and converts between world positions and pixels. The view and projection
 * matrices are rebuilt from the transform and the public fields on each call, so a change takes
 * effect at once and nothing needs refreshing. Cameras without a target texture share one
 * file-level screen size, which feeds their aspect and so their projection.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
Vec2 screenSize{1080, 1920};
}

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Camera* camera : world->FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::SetScreenSize(Vec2 size) {
    // At least 1x1, so an empty window can't make aspect() divide by zero.
    screenSize = glm::max(size, Vec2(1));
}
Vec2 Camera::ScreenSize() {
    return screenSize;
}

Vec2 Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return screenSize;
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    // Left-handed view: the camera looks down its +z.
    const Transform& t = transform();
    return glm::lookAtLH(t.position(), t.position() + t.forward(), t.up());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * view;
    const Vec2 size = pixelSize();
    // In perspective w is the depth along the view, so a point level with the camera has no pixel;
    // it gets (0, 0) and its depth.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, view.z};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Ray ray = ScreenPointToRay({screen.x, screen.y});
    // `screen.z` is the distance along the view axis.
    const float along = glm::dot(ray.direction, transform().forward());
    return ray.GetPoint(along > 1e-6f ? screen.z / along : screen.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec2 size = pixelSize();
    const Vec2 ndc{screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1};
    const Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    // Depth -1 is the near plane and 1 the far, matching the _NO projections.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // Both ends are unprojected, so one path serves perspective and orthographic; the ray starts
    // on the near plane, not at the camera.
    return {Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

}  // namespace engine
