/*
 * Links a collider component to the physics service: enabling adds it, disabling or destroying
 * removes it, and a changed property rebuilds it while it is registered. Each of these steps looks
 * up the current world first and does nothing when there is none. Collision and RaycastHit find
 * their objects through the collider reference they hold.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
    // A zero registration means the collider is already out, so there is nothing left to remove.
    if (registration_)
        if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    // Characters stay solid: the request is dropped without a word.
    if (IsCharacter() || isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& value) {
    if (center_ == value) return;
    center_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (!registration_) return;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RebuildCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    // A disabled Rigidbody counts as none, so the collider then reads as static.
    return body && body->enabled() ? body : nullptr;
}

Bounds Collider::bounds() const {
    btVector3 min, max;
    if (body_ && body_->object) {
        btTransform pose = body_->object->getWorldTransform();
        // When the body's shape is not this collider's own part, it is a compound. The child's
        // pose is then the body's pose times the child's local transform, and the box covers this
        // part alone.
        if (body_->parts.size() > part_ && body_->shape != body_->parts[part_]) {
            auto* compound = static_cast<btCompoundShape*>(body_->shape);
            pose = pose * compound->getChildTransform(static_cast<int>(part_));
            body_->parts[part_]->getAabb(pose, min, max);
        } else {
            body_->shape->getAabb(pose, min, max);
        }
        return {physics_detail::FromBullet(min), physics_detail::FromBullet(max)};
    }
    // Outside the simulation there is no Bullet object to ask, so a temporary shape is built from
    // the transform. It is used only for measuring and must be deleted here.
    const Transform& t = transform();
    btCollisionShape* shape = CreateShape(glm::abs(t.lossyScale()));
    // Without a shape the box shrinks to a point at the pivot, ignoring the centre offset.
    if (!shape) return {t.position(), t.position()};
    shape->getAabb(physics_detail::MakeTransform(t.TransformPoint(center_), t.rotation()), min, max);
    delete shape;
    return {physics_detail::FromBullet(min), physics_detail::FromBullet(max)};
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveCollider(*this);
}

GameObject* Collision::gameObject() const {
    Collider* other = collider.Get();
    // Null once the reference no longer yields a collider, so callers must check.
    return other ? &other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* other = collider.Get();
    return other ? &other->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* hit = collider.Get();
    return hit ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* hit = collider.Get();
    return hit ? &hit->transform() : nullptr;
}

}  // namespace engine
