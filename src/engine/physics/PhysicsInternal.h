#pragma once
// What the physics service keeps for each simulated thing, shared by the physics .cpp
// files only. Bullet types are only named here; their headers stay in the .cpp files.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

class btCollisionObject;
class btCollisionShape;
class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace physics_detail {

// Static, trigger and character bodies are mirrored from their transforms; kinematic
// bodies too, through Bullet's kinematic path; dynamic bodies write their transforms.
enum class BodyKind : uint8_t { Static, Trigger, Character, Kinematic, Dynamic };

// One collision object: a lone collider, or the compound of a rigid body's solid colliders.
struct Body {
    BodyKind kind = BodyKind::Static;
    btCollisionObject* object = nullptr;
    btCollisionShape* shape = nullptr;     // rigid bodies: a compound, or their one convex part
    std::vector<btCollisionShape*> parts;  // rigid bodies: one per collider
    std::vector<Collider*> colliders;      // by compound child index
    Rigidbody* rigidbody = nullptr;        // for kinematic and dynamic bodies
    GameObject* owner = nullptr;
    Transform* transform = nullptr;
    uint64_t stamp = 0;           // transform stamp last mirrored or written back
    uint64_t awakeUntilStep = 0;  // static, trigger and character bodies
    Vec3 scale{1};                // lossy scale the shapes were built for
    Vec3 centerOfMass{0};         // rigid bodies: offset from the pivot, world units
    int layer = 0;
    size_t index = 0;        // place in the service's body list
    size_t awakeSlot = 0;    // place in the awake list, while in it
    size_t changedSlot = 0;  // place in the changed list, while in it
    bool inAwakeList = false;
    bool changed = false;   // its transform or layer changed since it was last mirrored
    bool targeted = false;  // its rigid body has a move target for the next step
};

inline bool IsMirrored(BodyKind kind) {
    return kind != BodyKind::Dynamic;
}

btVector3 ToBullet(const Vec3& v);
Vec3 FromBullet(const btVector3& v);
btQuaternion ToBullet(const Quat& q);
Quat FromBullet(const btQuaternion& q);
btTransform MakeTransform(const Vec3& position, const Quat& rotation);

// The collider a hit on `object` names: the compound child `part` of a rigid body, or
// the lone collider.
Collider* ColliderOf(const btCollisionObject* object, int part);

}  // namespace physics_detail
}  // namespace engine
