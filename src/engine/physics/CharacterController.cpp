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
    Vec3 point{0};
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
    const auto* capsule = static_cast<const btCapsuleShape*>(self.shape);
    const float halfHeight = capsule->getHalfHeight() + capsule->getRadius();
    const int group = self.object->getBroadphaseHandle()->m_collisionFilterGroup;
    const int mask = self.object->getBroadphaseHandle()->m_collisionFilterMask;
    const PhysicsWorld::QueryLayers layers(*physics, static_cast<uint32_t>(mask));

    // Sweeps `length` meters along the unit `direction`, looking a skin further ahead.
    auto sweep = [&](const Vec3& from, const Vec3& direction, float length) {
        SweepHit result;
        result.travel = length;
        if (length < kMinMoveMeters) return result;
        const float reach = length + skin;
        const btTransform a = physics_detail::MakeTransform(from, Quat(1, 0, 0, 0));
        const btTransform b = physics_detail::MakeTransform(from + direction * reach, Quat(1, 0, 0, 0));
        SweepCallback callback(self, a.getOrigin(), b.getOrigin());
        callback.m_collisionFilterGroup = group;
        callback.m_collisionFilterMask = mask;
        world.convexSweepTest(shape, a, b, callback, 0);
        if (!callback.hasHit()) return result;
        result.hit = true;
        result.travel = std::clamp(callback.m_closestHitFraction * reach - skin, 0.0f, length);
        result.normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
        result.point = FromBullet(callback.m_hitPointWorld);
        return result;
    };
    auto classify = [&](const Vec3& normal) {
        if (normal.y >= walkableY) return CollisionFlags::Below;
        if (normal.y <= kCeilingNormalY) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    };
    struct Attempt {
        Vec3 position{0};
        uint8_t flags = CollisionFlags::None;
        bool blocked = false;       // a wall or step stopped part of the horizontal move
        bool steepLanding = false;  // came down on something too steep to stand on
    };
    // Moves along `move`, sliding over what it meets; `flat` keeps walls from lifting it.
    auto slide = [&](Attempt& at, Vec3 move, bool flat) {
        for (int i = 0; i < kSlideIterations && glm::length(move) > kMinMoveMeters; ++i) {
            const float length = glm::length(move);
            const Vec3 direction = move / length;
            const SweepHit hit = sweep(at.position, direction, length);
            at.position += direction * hit.travel;
            if (!hit.hit) break;
            const uint8_t touched = classify(hit.normal);
            at.flags |= touched;
            Vec3 normal = hit.normal;
            // A wall stops the horizontal move without lifting it; a walkable slope is climbed.
            const bool wall = flat && normal.y < walkableY;
            if (wall) {
                at.blocked = true;
                normal.y = 0;
                if (glm::length(normal) < 1e-4f) break;
                normal = glm::normalize(normal);
            }
            move = direction * (length - hit.travel);
            move -= normal * glm::dot(move, normal);
            if (wall) move.y = 0;
        }
    };
    // One attempt at the move, first lifted by `lift` to climb a step.
    const Vec3 horizontal(displacement.x, 0, displacement.z);
    auto walk = [&](const Vec3& from, float lift) {
        Attempt at;
        at.position = from;
        const float lifted = lift > 0 ? sweep(from, kVec3Up, lift).travel : 0.0f;
        at.position.y += lifted;
        slide(at, horizontal, true);
        const float down = lifted - displacement.y;
        if (down < 0) {
            slide(at, Vec3(0, -down, 0), false);
            return at;
        }
        // Looks a little further down than it goes, to tell whether it stands on ground.
        const float probe = skin + kMinMoveMeters;
        const SweepHit hit = sweep(at.position, -kVec3Up, down + probe);
        at.position.y -= std::min(hit.travel, down);
        if (hit.hit) {
            uint8_t landed = classify(hit.normal);
            // The rounded bottom meets a step's edge at a slant; an edge low enough is a step.
            if (landed != CollisionFlags::Below && hit.point.y - (from.y - halfHeight) <= stepOffset_ + skin)
                landed = CollisionFlags::Below;
            at.flags |= landed;
            at.steepLanding = landed != CollisionFlags::Below;
        }
        return at;
    };
    auto depenetrate = [&](Vec3 position) {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            self.object->setWorldTransform(physics_detail::MakeTransform(position, Quat(1, 0, 0, 0)));
            PenetrationCallback callback(self);
            callback.m_collisionFilterGroup = group;
            callback.m_collisionFilterMask = mask;
            world.contactTest(self.object, callback);
            if (callback.deepest <= 0) break;
            position += FromBullet(callback.push);
        }
        return position;
    };

    // Only a character placed by hand can start inside something; the last move left it clear.
    const bool placedByHand = transform().changeStamp() != self.stamp;
    const Vec3 from = placedByHand ? depenetrate(start) : start;
    Attempt at = walk(from, 0);
    if (at.blocked && stepOffset_ > 0) {
        // Blocked: try again from a step higher, and keep it if it went further.
        const Attempt climbed = walk(from, stepOffset_);
        const auto progress = [&](const Attempt& a) {
            return glm::dot(Vec3(a.position.x - from.x, 0, a.position.z - from.z), horizontal);
        };
        if (!climbed.steepLanding && progress(climbed) > progress(at) + kMinMoveMeters) at = climbed;
    }
    const Vec3 position = depenetrate(at.position);
    self.object->setWorldTransform(physics_detail::MakeTransform(position, Quat(1, 0, 0, 0)));

    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (position - start) / dt : Vec3(0);
    transform().SetPosition(position - pivotOffset);
    physics->BodyMoved(self);
    flags_ = at.flags;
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
