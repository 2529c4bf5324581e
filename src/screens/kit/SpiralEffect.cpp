/*
 * Moves each direct child in two steps a frame: a turn about the origin, then a pull along the
 * turned position towards it. The pull takes a share of the distance that is left, so the approach
 * slows as the child gets nearer.
 */
#include "screens/kit/SpiralEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "screens/kit/KitText.h"

void SpiralEffect::Start() {
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        const engine::Collider* collider = object.GetComponent<engine::Collider>();
        const engine::Vec3 colliderSize = collider ? collider->bounds().size() : engine::Vec3(0);
        engine::log::Info("Collider size: {} {} - length: {:.2f}", object.name(),
                          kit::VectorText(colliderSize), glm::length(colliderSize));
        const engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
        const engine::Vec3 rendererSize = renderer ? renderer->worldBounds().size() : engine::Vec3(0);
        engine::log::Info("Renderer size: {} {} - length: {:.2f}", object.name(),
                          kit::VectorText(rendererSize), glm::length(rendererSize));
    }
}

engine::Vec3 SpiralEffect::SlerpPoint(engine::Vec3 from, engine::Vec3 to, float t) {
    // Keeps a very long frame from carrying the point past its target.
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * t;
    // A point at the origin has no direction to divide out, so the points are mixed in a straight
    // line. Update targets the origin and therefore takes this path: (10, 0, 0) with share 0.002
    // becomes (9.98, 0, 0).
    if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
    const engine::Vec3 a = from / fromLength;
    const engine::Vec3 b = to / toLength;
    // Rounding can push the dot product slightly beyond 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // Nearly equal directions would make the division by sin(angle) below unstable.
    if (angle < 1e-5f) return glm::normalize(glm::mix(a, b, t)) * length;
    // At 90 degrees and t = 0.5 both weights are about 0.707, which keeps the direction at length
    // 1.
    const engine::Vec3 direction =
        (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
    return direction * length;
}

void SpiralEffect::Update() {
    const engine::Quat turn = glm::angleAxis(glm::radians(rotateAngle), engine::Vec3(0, 1, 0));
    const float share = timeOffset * engine::Time::deltaTime();
    for (engine::Transform* child : transform().children()) {
        const engine::Vec3 turned = turn * child->position();
        child->SetRotation(turn * child->rotation());
        child->SetPosition(SlerpPoint(turned, engine::Vec3(0), share));
    }
}
