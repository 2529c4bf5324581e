/*
 * Rebuilds the plane from its own object's position and up direction on each frame with a touch,
 * then turns finger positions into points on that plane. The first finger's movement pans the
 * camera, and a second finger adds the pinch. The pinch runs after the pan, so its rays start from
 * the camera as already shifted. Rays that miss the plane give no point, and the step that needed
 * them is left out.
 */
#include "player/rigs/ScrollAndPinch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace {
constexpr float kShortestNormal = 0.00001f;
constexpr float kSmallestTwist = 1e-10f;  // squared distance

float SignedAngleDegrees(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 0) return 0;
    // Rounding can push the cosine slightly past 1, where acos returns NaN, so it is clamped
    // first.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}
}  // namespace

std::optional<engine::Vec3> ScrollAndPinch::PlaneShape::Raycast(const engine::Ray& ray) const {
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // For the plane y = 2 the normal is up and distance is -2; a ray going straight down from y =
    // 10 gives -(10 - 2) / -1, which is 8 units. A negative result lies behind the origin and
    // counts as a miss.
    const float along = -(glm::dot(ray.origin, normal) + distance) / facing;
    if (along < 0) return std::nullopt;
    return ray.GetPoint(along);
}

void ScrollAndPinch::Awake() {
    if (!Camera) Camera = engine::Camera::main();
    if (Camera) cameraStartPosition = Camera->transform().position();
}

std::optional<engine::Vec3> ScrollAndPinch::PlanePosition(engine::Vec2 screen) const {
    if (!Camera) return std::nullopt;
    return Plane.Raycast(Camera->ScreenPointToRay(screen));
}

engine::Vec3 ScrollAndPinch::PlanePositionDelta(const engine::Touch& touch) const {
    if (touch.phase != engine::TouchPhase::Moved) return engine::Vec3(0);
    const auto before = PlanePosition(touch.position - touch.deltaPosition);
    const auto now = PlanePosition(touch.position);
    if (!before || !now) return engine::Vec3(0);
    return *before - *now;
}

void ScrollAndPinch::Update() {
    const auto& touches = engine::Input::touches();
    if (touches.empty() || !Camera) return;
    const engine::Vec3 up = transform().up();
    const float length = glm::length(up);
    // A degenerate up direction becomes a zero normal, which makes Raycast miss, so nothing moves.
    Plane.normal = length < kShortestNormal ? engine::Vec3(0) : up / length;
    Plane.distance = -glm::dot(Plane.normal, transform().position());
    if (touches[0].phase == engine::TouchPhase::Moved)
        Camera->transform().Translate(PlanePositionDelta(touches[0]) / DecreaseCameraPanSpeed);
    if (touches.size() >= 2) Pinch(touches[0], touches[1]);
}

void ScrollAndPinch::Pinch(const engine::Touch& first, const engine::Touch& second) {
    const auto p1 = PlanePosition(first.position);
    const auto p2 = PlanePosition(second.position);
    const auto b1 = PlanePosition(first.position - first.deltaPosition);
    const auto b2 = PlanePosition(second.position - second.deltaPosition);
    if (!p1 || !p2 || !b1 || !b2) return;
    const float apartBefore = glm::length(*b1 - *b2);
    if (apartBefore <= 0) return;
    const float zoom = glm::length(*p1 - *p2) / apartBefore;
    // A jump of more than tenfold in one frame is ignored, and zero would divide the step below.
    if (zoom == 0 || zoom > kMaxZoomStep) return;
    engine::Transform& view = Camera->transform();
    const engine::Vec3 was = view.position();
    // Scales the camera's offset from the first finger's point: fingers going from 2 to 4 units
    // apart give zoom 2, so a camera 10 units from that point ends up 5 away.
    const engine::Vec3 moved = *p1 + (was - *p1) / zoom;
    view.SetPosition(moved);
    // A height out of bounds undoes the whole step, sideways part included; the twist below can
    // still happen.
    if (moved.y > cameraStartPosition.y + CameraUpperHeightBound ||
        moved.y < cameraStartPosition.y - CameraLowerHeightBound || moved.y <= 1)
        view.SetPosition(was);
    // The angle runs from the present finger line back to the previous one, because the camera
    // must turn against the fingers for the plane to appear to turn with them.
    const engine::Vec3 twistFrom = *p2 - *p1;
    const engine::Vec3 twistTo = *b2 - *b1;
    if (!Rotate || glm::dot(*b2 - *p2, *b2 - *p2) < kSmallestTwist) return;
    const float angle = SignedAngleDegrees(twistFrom, twistTo, Plane.normal);
    const engine::Quat turn = glm::angleAxis(glm::radians(angle), Plane.normal);
    // Turning the position and the rotation together about the first finger's point keeps that
    // point still on screen.
    view.SetPositionAndRotation(*p1 + turn * (view.position() - *p1), turn * view.rotation());
}
