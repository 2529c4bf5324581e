#pragma once
// The physics service of a world, over Bullet: add it with world.AddService<PhysicsWorld>().
// It owns the simulation of every enabled collider, rigid body and joint, and runs one
// fixed step in OnPhysicsStep: it mirrors moved static, trigger, character and kinematic
// bodies from their transforms, simulates, writes dynamic bodies back into their
// transforms, then raises the contacts of the step.
//
// Contacts are collected first and dispatched afterwards, so a callback may destroy or
// deactivate either object or disable colliders: a pair that one callback ends receives
// no further event of that step. Objects on the same game object never touch each other,
// and solid pairs in which neither side is dynamic are never tested (nobody is told of
// them); pairs whose layers ignore each other never reach the broad phase.
#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Service.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
namespace physics_detail {
struct Body;
}

class PhysicsWorld : public Service {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;  // NOLINT(bugprone-exception-escape): see the definition
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The service of the live world, or null.
    static PhysicsWorld* Current();

    // Meters per second squared; (0, -9.81, 0) at first.
    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& value);
    // The layer matrix: colliders on ignoring layers neither touch nor report.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bits of the layers that `layer` touches.
    uint32_t LayerCollisionMask(int layer) const;
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

    // Mirrors transforms moved since the last step now, for queries made in between.
    void SyncTransforms();
    void OnPhysicsStep(float stepSeconds) override;

    // Counts for tools and benchmarks.
    struct Stats {
        size_t bodies = 0;
        size_t awakeBodies = 0;
        size_t broadphasePairs = 0;
        size_t contacts = 0;  // touching collider pairs after the last step
        size_t rebuilds = 0;  // objects whose bodies were taken down and rebuilt, all told
    };
    Stats stats() const;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class CharacterController;
    friend class Physics;
    struct Impl;
    class Contacts;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void RebuildRigidbody(Rigidbody& body);
    void UpdateRigidbodyProperties(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void RebuildJoint(Joint& joint);
    // For sweeps and queries.
    btDiscreteDynamicsWorld& bullet();
    // While one lives, queries of bullet() search the broad phase of the given layers only:
    // those a query's layer mask keeps, whose other hits its callback would drop anyway.
    class QueryLayers {
      public:
        QueryLayers(PhysicsWorld& physics, uint32_t layers);
        ~QueryLayers();
        QueryLayers(const QueryLayers&) = delete;
        QueryLayers& operator=(const QueryLayers&) = delete;

      private:
        PhysicsWorld& physics_;
        uint32_t previous_;
    };
    // After a body was placed by hand: refreshes its bounds and keeps it awake a while.
    void BodyMoved(physics_detail::Body& body);
    // After MovePosition or MoveRotation on a simulated rigid body.
    void MoveTargetSet(Rigidbody& body);

    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
