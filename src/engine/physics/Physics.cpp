/*
 * Runs ray, sphere sweep and overlap queries against the current PhysicsWorld and forwards
 * settings to it. A query checks its input, builds a callback around a Filter, holds a QueryLayers
 * object while Bullet searches, and then converts what the callback gathered. The callbacks turn
 * Bullet's object and part index into a Collider through ColliderOf and drop hits that have none.
 * Rays and sweeps work in fractions of the segment, which are multiplied by its length to give
 * metres. The world is looked up anew on each call, and nothing is stored here.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_detail::Body;
using physics_detail::BodyKind;
using physics_detail::FromBullet;
using physics_detail::ToBullet;

// Rays of unbounded length still need an end point.
constexpr float kFarMeters = 1e5f;

struct Filter {
    uint32_t layerMask = kAllLayers;
    bool triggers = true;

    // Replaces Bullet's own group and mask test, so the proxy's collision mask plays no part: a
    // query sees a layer even if that layer ignores others. An object without a Body is refused.
    bool Accepts(const btBroadphaseProxy* proxy) const {
        if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* body = static_cast<const Body*>(object->getUserPointer());
        return body && (triggers || body->kind != BodyKind::Trigger);
    }
};

// Settles UseGlobal once, before the search, so that the callbacks only test a bool.
Filter MakeFilter(const PhysicsWorld& physics, uint32_t layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? physics.queriesHitTriggers()
                         : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

// A ray's hits, one per collider, each the nearest on that collider.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(Filter filter, bool all) : filter(filter), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    // The returned fraction is where Bullet cuts the ray off. For a single hit it shrinks with
    // every result, so later results can only be nearer. When all hits are wanted it stays at its
    // starting value, so that farther colliders are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const auto* body = static_cast<const Body*>(result.m_collisionObject->getUserPointer());
        // With one collider the index may be a triangle number of its mesh, say 57, which is no
        // collider index, so 0 is passed instead. With several, the index says which one was hit.
        Collider* collider = physics_detail::ColliderOf(result.m_collisionObject,
                                                        body && body->colliders.size() > 1 ? part : 0);
        if (!collider) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Found found{collider, result.m_hitFraction, FromBullet(normal)};
        // Bullet's hasHit reads this member, so it is kept up to date along with the hits.
        m_collisionObject = result.m_collisionObject;
        if (!all) {
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, found);
            return m_closestHitFraction;
        }
        // Results come in no distance order and a mesh can report several triangles. If a collider
        // is reported at 0.6 and then at 0.4, the second replaces the first; the other way round,
        // the second is dropped.
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const Found& f) { return f.collider == collider; });
        if (same == hits.end()) {
            hits.push_back(found);
        } else if (found.fraction < same->fraction) {
            *same = found;
        }
        return m_closestHitFraction;
    }

    struct Found {
        Collider* collider;
        float fraction;
        Vec3 normal;
    };
    Filter filter;
    bool all;
    std::vector<Found> hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(Filter filter) : filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const auto* body = static_cast<const Body*>(result.m_hitCollisionObject->getUserPointer());
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* found = physics_detail::ColliderOf(result.m_hitCollisionObject,
                                                     body && body->colliders.size() > 1 ? part : 0);
        // Leaving the fraction alone here keeps a hit without a collider from hiding a farther one
        // that has a collider.
        if (!found) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        collider = found;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite the name, Bullet gives this point in world space, so unlike the normal it needs
        // no rotation.
        point = result.m_hitPointLocal;
        return m_closestHitFraction;
    }

    Filter filter;
    Collider* collider = nullptr;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(Filter filter) : filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points where the shapes are merely close. A distance of 0 counts as
        // touching and a negative one as overlap.
        if (point.getDistance() > 0) return 0;
        // The query shape is not in the world, so it has no body.
        const bool queryIsA = a->getCollisionObject()->getUserPointer() == nullptr;
        const btCollisionObject* other = queryIsA ? b->getCollisionObject() : a->getCollisionObject();
        const auto* body = static_cast<const Body*>(other->getUserPointer());
        // The part index must come from the same side as the object found, since Bullet may pass
        // the query shape as either one.
        const int part = queryIsA ? indexB : indexA;
        Collider* collider = physics_detail::ColliderOf(other, body && body->colliders.size() > 1 ? part : 0);
        // One collider can give several contact points but is listed once.
        if (collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    Filter filter;
    std::vector<Collider*> found;
};

// Infinity and NaN both give kFarMeters, and a negative distance gives 0. A finite value above
// kFarMeters is kept as it is.
float RayLength(float maxDistance) {
    return std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFarMeters;
}

}  // namespace

std::vector<Collider*> Physics::Overlap(btCollisionShape& shape, const Vec3& center, const Quat& orientation,
                                        uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) return {};
    // Its user pointer must stay null, because OverlapCallback uses that to tell the query from
    // the bodies in the world.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(physics_detail::MakeTransform(center, orientation));
    OverlapCallback callback(MakeFilter(*physics, layerMask, triggers));
    // It needs a name: an unnamed temporary would be destroyed before contactTest runs.
    const PhysicsWorld::QueryLayers layers(*physics, layerMask);
    physics->bullet().contactTest(&query, callback);
    std::vector<Collider*>& found = callback.found;
    // Sorting by registration makes the result independent of the order in which Bullet reports
    // contacts.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->registration_ < b->registration_; });
    return found;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Cleared before any early return, so a miss never leaves the caller with an older hit.
    hit = RaycastHit{};
    PhysicsWorld* physics = PhysicsWorld::Current();
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is rejected too. It also keeps the
    // division below away from zero.
    if (!physics || !(length > 1e-6f)) return false;
    const Vec3 unit = direction / length;
    const float range = RayLength(maxDistance);
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + unit * range);
    RayCallback callback(MakeFilter(*physics, layerMask, triggers), false);
    const PhysicsWorld::QueryLayers layers(*physics, layerMask);
    physics->bullet().rayTest(from, to, callback);
    if (callback.hits.empty()) return false;
    const RayCallback::Found& found = callback.hits.front();
    hit.collider = found.collider;
    // With direction (0, 0, 2) and maxDistance 10, unit is (0, 0, 1) and range is 10, so a
    // fraction of 0.25 gives 2.5 metres. The length of the direction does not affect the distance.
    hit.distance = found.fraction * range;
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(found.normal);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    const float length = glm::length(direction);
    if (!physics || !(length > 1e-6f)) return {};
    const Vec3 unit = direction / length;
    const float range = RayLength(maxDistance);
    // Passing true makes the callback keep the nearest hit on each collider instead of one hit
    // overall.
    RayCallback callback(MakeFilter(*physics, layerMask, triggers), true);
    const PhysicsWorld::QueryLayers layers(*physics, layerMask);
    physics->bullet().rayTest(ToBullet(origin), ToBullet(origin + unit * range), callback);
    std::vector<RaycastHit> hits;
    for (const RayCallback::Found& found : callback.hits) {
        RaycastHit hit;
        hit.collider = found.collider;
        hit.distance = found.fraction * range;
        hit.point = origin + unit * hit.distance;
        hit.normal = glm::normalize(found.normal);
        hits.push_back(hit);
    }
    // The callback's order is that of discovery. Hits at equal distances end up in no particular
    // order, as std::sort is not stable.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                         RaycastHit& hit, uint32_t layerMask, QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    PhysicsWorld* physics = PhysicsWorld::Current();
    const float length = glm::length(direction);
    if (!physics || !(length > 1e-6f) || !(radius > 0)) return false;
    const Vec3 unit = direction / length;
    const float range = RayLength(maxDistance);
    btSphereShape sphere(radius);
    // Both ends use the identity rotation (w comes first), so the sweep is a pure translation.
    const btTransform from = physics_detail::MakeTransform(origin, Quat(1, 0, 0, 0));
    const btTransform to = physics_detail::MakeTransform(origin + unit * range, Quat(1, 0, 0, 0));
    SweepCallback callback(MakeFilter(*physics, layerMask, triggers));
    const PhysicsWorld::QueryLayers layers(*physics, layerMask);
    physics->bullet().convexSweepTest(&sphere, from, to, callback, 0);
    if (!callback.collider) return false;
    hit.collider = callback.collider;
    // This is how far the centre travels, not the distance to the contact point. A sphere of
    // radius 0.5 swept 20 metres toward a wall 10 metres away stops at a fraction near 0.475, so
    // the distance is about 9.5 while the point lies at about 10.
    hit.distance = callback.m_closestHitFraction * range;
    hit.point = FromBullet(callback.point);
    hit.normal = glm::normalize(FromBullet(callback.normal));
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    return Overlap(sphere, center, Quat(1, 0, 0, 0), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) return {};
    btBoxShape box(ToBullet(halfExtents));
    // Bullet keeps a box's margin inside its extents, so the margin must stay smaller than the
    // thinnest side. Half extents of (0.1, 1, 1) give min(0.04, 0.025, 0.25, 0.25) = 0.025; from
    // 0.16 upward on every axis the margin is 0.04.
    box.setMargin(std::min({0.04f, halfExtents.x * 0.25f, halfExtents.y * 0.25f, halfExtents.z * 0.25f}));
    return Overlap(box, center, orientation, layerMask, triggers);
}

Vec3 Physics::gravity() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // Callers get a usable downward gravity even when no world is live.
    return physics ? physics->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vec3& metersPerSecondSquared) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(metersPerSecondSquared);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* physics = PhysicsWorld::Current())
        physics->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // Without a world this answers true, whereas GetIgnoreLayerCollision answers false.
    return !physics || physics->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    // Without a world the value is dropped, not remembered for a later one. The other setters here
    // behave the same way.
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetQueriesHitTriggers(value);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SyncTransforms();
}

}  // namespace engine
