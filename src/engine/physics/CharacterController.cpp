#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using physics_detail::Body;
using physics_detail::BodyKind;
using physics_detail::FromBullet;
using physics_detail::ToBullet;

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kMinMoveMeters = 1e-5f;
constexpr float kMinRadiusMeters = 0.01f;
constexpr float kCeilingNormalY = -0.5f;  // hits facing further down than this are ceilings
// Surfaces the sweep only grazes (a wall beside a capsule going down) do not stop it.
constexpr float kMinFacing = 0.05f;

bool Ignored(const btCollisionObject* object, const Body& self) {
    const auto* body = static_cast<const Body*>(object->getUserPointer());
    return !body || body == &self || body->owner == self.owner || body->kind == BodyKind::Trigger;
}

// The nearest solid hit of a sweep, skipping the character itself, triggers and
// surfaces the capsule is already leaving.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const Body& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        return !Ignored(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        if (normal.dot(direction) > -kMinFacing) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

    const Body& self;
    btVector3 direction;
};

// The deepest overlap of the capsule with a solid, and the way out of it.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const Body& self) : self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        return !Ignored(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        if (depth <= 0) return 0;
        // The normal points from the second object toward the first.
        const btVector3 out =
            a->getCollisionObject() == self.object ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        if (depth > deepest) {
            deepest = depth;
            push = out * depth;
        }
        return 0;
    }

    const Body& self;
    btVector3 push{0, 0, 0};
    float deepest = 0;
};

struct SweepHit {
    bool hit = false;
    float travel = 0;  // meters the capsule may go, keeping its skin
    Vec3 normal{0};
};

}  // namespace

CharacterController::CharacterController() {
    ForceSolid();
}

void CharacterController::SetRadius(float meters) {
    if (radius_ == meters) return;
    radius_ = meters;
    ShapeChanged();
}

void CharacterController::SetHeight(float meters) {
    if (height_ == meters) return;
    height_ = meters;
    ShapeChanged();
}

btCollisionShape* CharacterController::CreateShape(const Vec3& scale) const {
    const float radius = std::max(std::abs(radius_) * std::max(scale.x, scale.z), kMinRadiusMeters);
    const float straight = std::max(std::abs(height_) * scale.y - 2 * radius, 0.0f);
    return new btCapsuleShape(radius, straight);
}

uint8_t CharacterController::Move(const Vec3& displacement) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics || !body_ || !body_->object) {
        transform().Translate(displacement);
        flags_ = CollisionFlags::None;
        return flags_;
    }
    Body& self = *body_;
    btCollisionWorld& world = physics->bullet();
    auto* shape = static_cast<btConvexShape*>(self.shape);
    const Vec3 pivotOffset = transform().TransformPoint(center()) - transform().position();
    const Vec3 start = transform().position() + pivotOffset;
    const float walkableY = std::cos(slopeLimit_ * static_cast<float>(M_PI) / 180.0f);
    const float skin = std::max(skinWidth_, 0.0f);
    uint8_t flags = CollisionFlags::None;

    // Sweeps `length` meters along the unit `direction`, looking a skin further ahead.
    auto sweep = [&](const Vec3& from, const Vec3& direction, float length) {
        SweepHit result;
        result.travel = length;
        if (length < kMinMoveMeters) return result;
        const float reach = length + skin;
        const btTransform a = physics_detail::MakeTransform(from, Quat(1, 0, 0, 0));
        const btTransform b = physics_detail::MakeTransform(from + direction * reach, Quat(1, 0, 0, 0));
        SweepCallback callback(self, a.getOrigin(), b.getOrigin());
        callback.m_collisionFilterGroup = self.object->getBroadphaseHandle()->m_collisionFilterGroup;
        callback.m_collisionFilterMask = self.object->getBroadphaseHandle()->m_collisionFilterMask;
        world.convexSweepTest(shape, a, b, callback, 0);
        if (!callback.hasHit()) return result;
        result.hit = true;
        result.travel = std::clamp(callback.m_closestHitFraction * reach - skin, 0.0f, length);
        result.normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
        return result;
    };
    auto classify = [&](const Vec3& normal) {
        if (normal.y >= walkableY) return CollisionFlags::Below;
        if (normal.y <= kCeilingNormalY) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    };
    // Moves along `move`, sliding over what it meets; `flat` keeps walls from lifting it.
    auto slide = [&](Vec3 position, Vec3 move, bool flat) {
        for (int i = 0; i < kSlideIterations && glm::length(move) > kMinMoveMeters; ++i) {
            const float length = glm::length(move);
            const Vec3 direction = move / length;
            const SweepHit hit = sweep(position, direction, length);
            const float travel = hit.travel;
            position += direction * travel;
            if (!hit.hit) break;
            flags |= classify(hit.normal);
            Vec3 normal = hit.normal;
            if (flat && normal.y < walkableY) {
                normal.y = 0;
                if (glm::length(normal) < 1e-4f) break;
                normal = glm::normalize(normal);
            }
            move = direction * (length - travel);
            move -= normal * glm::dot(move, normal);
            if (flat) move.y = 0;
        }
        return position;
    };
    auto depenetrate = [&](Vec3 position) {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            self.object->setWorldTransform(physics_detail::MakeTransform(position, Quat(1, 0, 0, 0)));
            PenetrationCallback callback(self);
            callback.m_collisionFilterGroup = self.object->getBroadphaseHandle()->m_collisionFilterGroup;
            callback.m_collisionFilterMask = self.object->getBroadphaseHandle()->m_collisionFilterMask;
            world.contactTest(self.object, callback);
            if (callback.deepest <= 0) break;
            position += FromBullet(callback.push);
        }
        return position;
    };

    // One attempt at the move, first lifted by `lift` to climb a step. Landing on a
    // surface too steep to stand on means the step was too tall.
    const Vec3 horizontal(displacement.x, 0, displacement.z);
    auto walk = [&](Vec3 position, float lift, bool& steepLanding) {
        steepLanding = false;
        const float lifted = lift > 0 ? sweep(position, kVec3Up, lift).travel : 0.0f;
        position.y += lifted;
        position = slide(position, horizontal, true);
        const float down = lifted - displacement.y;
        if (down > 0) {
            const SweepHit hit = sweep(position, -kVec3Up, down);
            position.y -= hit.travel;
            if (hit.hit) {
                const uint8_t landed = classify(hit.normal);
                flags |= landed;
                steepLanding = lifted > 0 && landed != CollisionFlags::Below;
            }
        } else if (down < 0) {
            position = slide(position, Vec3(0, -down, 0), false);
        }
        return position;
    };
    const Vec3 from = depenetrate(start);
    const bool climb = glm::length(horizontal) > kMinMoveMeters && stepOffset_ > 0;
    bool steepLanding = false;
    Vec3 position = walk(from, climb ? stepOffset_ : 0.0f, steepLanding);
    if (steepLanding) {
        flags = CollisionFlags::None;
        position = walk(from, 0, steepLanding);
    }
    if (!(flags & CollisionFlags::Below) && displacement.y <= 0) {
        const SweepHit probe = sweep(position, -kVec3Up, skin + kMinMoveMeters);
        if (probe.hit && probe.normal.y >= walkableY) flags |= CollisionFlags::Below;
    }
    position = depenetrate(position);
    self.object->setWorldTransform(physics_detail::MakeTransform(position, Quat(1, 0, 0, 0)));

    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (position - start) / dt : Vec3(0);
    transform().SetPosition(position - pivotOffset);
    physics->BodyMoved(self);
    flags_ = flags;
    return flags_;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    const float dt = Time::deltaTime();
    if (isGrounded()) fallSpeed_ = 0;
    const float gravity = PhysicsWorld::Current() ? PhysicsWorld::Current()->gravity().y : 0.0f;
    fallSpeed_ += gravity * dt;
    Move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) fallSpeed_ = 0;
    return isGrounded();
}

}  // namespace engine
