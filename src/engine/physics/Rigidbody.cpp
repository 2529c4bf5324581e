/*
 * Keeps a body's settings and motion in plain fields and passes changes on to the simulation when
 * there is one. Mass, gravity, drag and constraints are stored first and then pushed through the
 * physics service, while velocities, forces and torques go straight to the Bullet body. The link
 * between the two is body_, which may be null: getters then fall back to stored values or the
 * transform, and forces collect in pendingForce_ or velocity_.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using physics_detail::FromBullet;
using physics_detail::ToBullet;

// Gives the Bullet body only when it is simulated as dynamic. Null covers both no body yet and
// another kind, so callers that push or set velocities need this single test.
btRigidBody* Dynamic(physics_detail::Body* body) {
    if (!body || body->kind != physics_detail::BodyKind::Dynamic) return nullptr;
    return btRigidBody::upcast(body->object);
}

// Accepts a body of whatever kind, for reading state and for sleeping; upcast yields null if the
// object is not a btRigidBody.
btRigidBody* Rigid(physics_detail::Body* body) {
    return body ? btRigidBody::upcast(body->object) : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Skips the service when nothing is registered; Current() may also be null here, once no world
    // is live.
    if (registered_)
        if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // The floor keeps the mass positive: AddForce divides by it, and Bullet treats a mass of 0 as
    // immovable.
    mass_ = std::max(kilograms, 1e-4f);
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    // The stored velocities are cleared before the rebuild, so motion from the dynamic phase is
    // not left in them. Without a body they stay as set.
    if (value && body_) {
        velocity_ = Vec3(0);
        angularVelocity_ = Vec3(0);
    }
    isKinematic_ = value;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RebuildRigidbody(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

void Rigidbody::SetDrag(float value) {
    drag_ = std::max(value, 0.0f);
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

void Rigidbody::SetConstraints(uint8_t freezeBits) {
    // Drops bits outside the six axes: 72 (64 + 8) is stored as 8, FreezeRotationX.
    constraints_ = freezeBits & RigidbodyConstraints::FreezeAll;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* rigid = Rigid(body_)) return FromBullet(rigid->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vec3& value) {
    velocity_ = value;
    if (btRigidBody* rigid = Dynamic(body_)) {
        rigid->setLinearVelocity(ToBullet(value));
        // Setting a velocity does not wake a Bullet body, and a sleeping one is not moved, so it
        // is activated as well.
        rigid->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rigid = Rigid(body_)) return FromBullet(rigid->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    angularVelocity_ = value;
    if (btRigidBody* rigid = Dynamic(body_)) {
        rigid->setAngularVelocity(ToBullet(value));
        rigid->activate(true);
    }
}

Vec3 Rigidbody::position() const {
    if (!body_) return transform().position();
    const btTransform& pose = body_->object->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off again. With
    // centerOfMass (0, 1, 0), a quarter turn about z and the origin at (0, 5, 0), the offset
    // becomes (-1, 0, 0) and the result is (1, 5, 0).
    return FromBullet(pose.getOrigin()) - FromBullet(pose.getRotation()) * body_->centerOfMass;
}

Quat Rigidbody::rotation() const {
    if (!body_) return transform().rotation();
    return FromBullet(body_->object->getWorldTransform().getRotation());
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (!body_) return transform().position();
    return FromBullet(body_->object->getWorldTransform().getOrigin());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* rigid = Dynamic(body_);
    // Without a dynamic body, lasting forces add up in pendingForce_ in newtons, using the mass at
    // the time of the call, and instant ones change velocity_ at once: an impulse of 10 on mass 2
    // adds 5 m/s.
    if (!rigid) {
        switch (mode) {
            case ForceMode::Force:
                pendingForce_ += force;
                break;
            case ForceMode::Acceleration:
                pendingForce_ += force * mass_;
                break;
            case ForceMode::Impulse:
                velocity_ += force / mass_;
                break;
            case ForceMode::VelocityChange:
                velocity_ += force;
                break;
        }
        return;
    }
    rigid->activate(true);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            rigid->applyCentralForce(ToBullet(force * mass_));
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet divides an impulse by the mass, so multiplying first leaves exactly the
            // requested change in velocity.
            rigid->applyCentralImpulse(ToBullet(force * mass_));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* rigid = Dynamic(body_);
    // With no simulated body the point is ignored and the push acts centrally; AddForce also turns
    // kinematic bodies away.
    if (!rigid) {
        AddForce(force, mode);
        return;
    }
    rigid->activate(true);
    // Bullet expects the point relative to the centre of mass, in world axes.
    const btVector3 offset = ToBullet(worldPoint) - rigid->getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force:
            rigid->applyForce(ToBullet(force), offset);
            break;
        case ForceMode::Acceleration:
            rigid->applyForce(ToBullet(force * mass_), offset);
            break;
        case ForceMode::Impulse:
            rigid->applyImpulse(ToBullet(force), offset);
            break;
        case ForceMode::VelocityChange:
            rigid->applyImpulse(ToBullet(force * mass_), offset);
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* rigid = Dynamic(body_);
    if (!rigid) return;
    rigid->activate(true);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyTorque(ToBullet(torque));
            break;
        case ForceMode::Acceleration:
            // Bullet applies the inverse inertia to a torque, so the wanted angular acceleration
            // is first multiplied by the inertia, recovered by inverting that tensor.
            rigid->applyTorque(rigid->getInvInertiaTensorWorld().inverse() * ToBullet(torque));
            break;
        case ForceMode::Impulse:
            rigid->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            // setAngularVelocity does not apply the angular factor, so it is multiplied in here to
            // keep frozen rotation axes still.
            rigid->setAngularVelocity(rigid->getAngularVelocity() +
                                      ToBullet(torque) * rigid->getAngularFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 center = worldCenterOfMass();
    const float distance = glm::length(center - position);
    if (radius > 0 && distance > radius) return;
    // Linear falloff by the true distance, not the lowered point: force 500 at 4 m with radius 10
    // gives 500 * 0.6 = 300, reaching 0 at the edge.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vec3 direction = center - (position - kVec3Up * upwardsModifier);
    const float length = glm::length(direction);
    // A centre that coincides with the lowered point has no direction; straight up avoids dividing
    // by zero.
    direction = length > 1e-5f ? direction / length : kVec3Up;
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vec3& target) {
    // Position and rotation share one pending target. The half not given is filled from the
    // current pose only when no target is pending, so MoveRotation followed by MovePosition keeps
    // both.
    if (!hasMoveTarget_) moveRotation_ = rotation();
    movePosition_ = target;
    hasMoveTarget_ = true;
    // With no body there is no step to wait for: the transform moves now and the target is
    // withdrawn, so it cannot act later.
    if (!body_) {
        transform().SetPosition(target);
        hasMoveTarget_ = false;
        return;
    }
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->MoveTargetSet(*this);
}

void Rigidbody::MoveRotation(const Quat& target) {
    if (!hasMoveTarget_) movePosition_ = position();
    moveRotation_ = glm::normalize(target);
    hasMoveTarget_ = true;
    if (!body_) {
        transform().SetRotation(target);
        hasMoveTarget_ = false;
        return;
    }
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->MoveTargetSet(*this);
}

void Rigidbody::Sleep() {
    btRigidBody* rigid = Rigid(body_);
    if (!rigid) return;
    // Only a dynamic body has its velocities zeroed, so it does not resume its old motion on
    // waking.
    if (body_->kind == physics_detail::BodyKind::Dynamic) {
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Bullet ignores this request while the body's state is DISABLE_DEACTIVATION.
    rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = Dynamic(body_)) {
        rigid->activate(true);
        return;
    }
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->UpdateRigidbodyProperties(*this);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rigid = Rigid(body_);
    // An object without a rigid body in the simulation counts as sleeping.
    return !rigid || rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
