#pragma once
// Queries of the live world's physics service, and its settings. Queries see the bodies
// as of the last physics step, plus what moved through physics since; call
// SyncTransforms first to include objects moved by their transforms in between. Without
// a physics service every query finds nothing.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along a ray; `direction` need not be normalised.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
        uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a sphere of `radius` meets when swept along the ray.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere or box, in the order they joined.
    static std::vector<Collider*> OverlapSphere(
        const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vec3& center, const Vec3& halfExtents, const Quat& orientation = Quat(1, 0, 0, 0),
        uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vec3 gravity();
    static void SetGravity(const Vec3& metersPerSecondSquared);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The default of queries that say UseGlobal; true at first.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void SyncTransforms();

  private:
    static std::vector<Collider*> Overlap(btCollisionShape& shape, const Vec3& center,
                                          const Quat& orientation, uint32_t layerMask,
                                          QueryTriggerInteraction triggers);
};

}  // namespace engine
