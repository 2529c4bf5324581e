#pragma once
// What a component learns about a collision in OnCollisionEnter and OnCollisionExit:
// the other collider, its rigid body and, on entry, the contact points of the pair.
// It is valid during the callback; keep the Refs, not the struct, to remember the other.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0};         // world position, meters
    Vec3 normal{0, 1, 0};  // points from the other collider toward the receiver
    float separation = 0;  // negative while the shapes overlap, meters
};

struct Collision {
    Ref<Collider> collider;              // the other collider
    Ref<Rigidbody> rigidbody;            // the other collider's rigid body, if any
    std::vector<ContactPoint> contacts;  // empty on exit
    Vec3 relativeVelocity{0};            // receiver's velocity minus the other's, meters per second
    Vec3 impulse{0};                     // total impulse the solver applied on the receiver, newton seconds

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
