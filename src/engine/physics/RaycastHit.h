#pragma once
// The result of a ray, sphere cast or sweep: where it struck which collider.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query hits trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

// Layer masks: bit n stands for layer n.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

struct RaycastHit {
    Vec3 point{0};       // world position, meters
    Vec3 normal{0};      // surface normal at the point
    float distance = 0;  // from the query's origin along its direction, meters
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
