/*
 * Runs the physics service: it turns colliders and rigid bodies into Bullet objects, keeps both
 * sides in step and simulates. Components register through the public methods, and Refresh builds
 * the bodies of a whole object from whatever is registered on it. A step connects waiting joints,
 * mirrors changed transforms into Bullet, simulates, writes dynamic poses back, breaks overloaded
 * joints and then hands out contacts; that order matters, as each stage reads what the one before
 * left. Transform stamps tell a change made by game code from one the service wrote itself. Scale
 * and layer changes are picked up while mirroring and lead to a reshape, a rebuild or a fresh add
 * to the Bullet world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBullet.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

using physics_detail::Body;
using physics_detail::BodyKind;
using physics_detail::FromBullet;
using physics_detail::kLayerCount;
using physics_detail::LayeredBroadphase;
using physics_detail::PairFilter;
using physics_detail::SparseWorld;
using physics_detail::ToBullet;

namespace physics_detail {

// The conversions differ in quaternion order: Bullet's constructor takes x, y, z, w while Quat
// takes w first, so swapping the two would compile and give wrong rotations.
btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform MakeTransform(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Bullet's user pointer leads back to the Body, and `part` indexes its colliders in compound child
// order. With one collider the part is ignored, as a shape without a compound has no child index;
// an out-of-range part falls back to the first collider. The result is null for an object without
// a Body and for a rigid body without colliders.
Collider* ColliderOf(const btCollisionObject* object, int part) {
    const auto* body = object ? static_cast<const Body*>(object->getUserPointer()) : nullptr;
    if (!body || body->colliders.empty()) return nullptr;
    if (body->colliders.size() == 1) return body->colliders.front();
    if (part < 0 || part >= static_cast<int>(body->colliders.size())) return body->colliders.front();
    return body->colliders[part];
}

}  // namespace physics_detail

namespace {

// Bodies that were placed, joined or rebuilt stay awake this many steps, so that the
// narrow phase meets their neighbours once even when those are asleep.
constexpr uint64_t kWakeSteps = 2;
constexpr float kDefaultFriction = 0.5f;
constexpr float kEmptyBodyInertia = 0.1f;  // per kilogram, for a rigid body without colliders
// How far a rescaled lone shape of a rigid body may sit off the centre of mass it was built with.
constexpr float kReshapeSlackMeters = 0.01f;

bool IsRigid(BodyKind kind) {
    return kind == BodyKind::Kinematic || kind == BodyKind::Dynamic;
}

// The shift is done unsigned so that layer 31 also yields a single valid bit; the cast then keeps
// the bit pattern for Bullet's int groups.
int GroupOf(int layer) {
    return static_cast<int>(1u << layer);
}

Vec3 Abs(const Vec3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Counts ancestors, so a root has depth 0. WriteBack sorts by it.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

// Damping that matches "velocity lost per second" drag at the given step.
float DampingFor(float drag, float stepSeconds) {
    if (drag <= 0 || stepSeconds <= 0) return 0;
    // Bullet scales velocity by (1 - damping)^step, so the wanted factor per step is raised to 1 /
    // step to cancel that power. With drag 1 and a step of 0.02 s the factor is 1 / 1.02 = 0.980,
    // its 50th power is about 0.372 and the damping about 0.628; Bullet then gets back to 0.980
    // per step.
    const float perStep = 1.0f / (1.0f + drag * stepSeconds);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / stepSeconds), 0.0f, 1.0f);
}

}  // namespace

// Member order matters: `world` holds pointers to the config, dispatcher, broadphase and solver
// and is given `awake`, so these are declared before it and outlive it.
struct PhysicsWorld::Impl {
    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet's own pass then skips the bounds of inactive objects, so code that moves or
        // resizes a body refreshes them itself with updateSingleAabb.
        world.setForceUpdateAllAabbs(false);
        std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayersMask);
    }
    ~Impl() {
        // Constraints go first, as they refer to rigid bodies. Bodies are then taken from the
        // back, where DestroyBody's swap has nothing to move.
        for (const Ref<Joint>& joint : joints)
            if (Joint* j = joint.Get()) DisconnectJoint(*j);
        while (!bodies.empty()) DestroyBody(bodies.back().get());
    }

    static constexpr uint32_t kAllLayersMask = 0xFFFFFFFFu;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    LayeredBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;

    // Tells the service which bodies a change of their transform or layer concerns, so that a
    // step mirrors only those instead of asking every resting body whether it moved.
    // Final, and owned as itself: never deleted through its base.
    struct Watch final : TransformListener {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
        Impl* impl = nullptr;
        // More than one body can share a transform, for example two static colliders on one
        // object, so one listener fans out to them all.
        std::vector<Body*> bodies;  // all on the watched transform
        void OnTransformChanged(Transform&) override {
            for (Body* body : bodies) impl->MarkChanged(*body);
        }
    };

    // Owns the bodies. The raw pointers in the other lists, in colliders and in Bullet's user
    // pointers stay good while this vector grows or reorders, because the Body itself lives on the
    // heap.
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Body*> awake;  // mirrored bodies inside their wake window
    SparseWorld world{&dispatcher, &broadphase, &solver, &config, awake};
    std::unordered_map<const Transform*, std::unique_ptr<Watch>> watches;
    // An entry becomes null when its body is destroyed; erasing it would shift the others and
    // spoil their changedSlot.
    std::vector<Body*> changed;   // to mirror at the next step, in the order they changed
    std::vector<Body*> targeted;  // rigid bodies with a move target, until written back
    std::vector<Ref<Joint>> joints;
    // Set when a rigid body appears or goes, or a joint is added or rebuilt; ConnectJoints does
    // nothing without it.
    bool jointsDirty = false;
    // Kept symmetric: bit b of entry a always equals bit a of entry b.
    uint32_t layerMasks[kLayerCount];
    // Starts at 1 because registration 0 means "not registered" on a collider.
    uint32_t nextRegistration = 1;
    // Counts finished simulations; the wake windows are measured against it.
    uint64_t step = 0;
    size_t rebuilds = 0;
    float stepSeconds = 0.02f;
    Contacts contacts;                  // touching pairs and what they are told
    std::vector<Body*> moved;           // scratch
    std::vector<GameObject*> rescaled;  // scratch

    // ---------------------------------------------------------------- poses

    static btTransform PoseOf(const Body& body) {
        // A rigid body's Bullet origin is its centre of mass, not the pivot: with the pivot at
        // (0,2,0), no rotation and centerOfMass (0,1,0) the pose lies at (0,3,0). WriteBack undoes
        // this offset.
        const Transform& t = *body.transform;
        if (IsRigid(body.kind)) {
            const Quat rotation = t.rotation();
            return physics_detail::MakeTransform(t.position() + rotation * body.centerOfMass, rotation);
        }
        // A lone body sits at its collider's centre, so the shape itself needs no offset.
        // Characters keep the identity rotation and stay upright however their transform turns.
        const Collider& collider = *body.colliders.front();
        const Vec3 position = t.TransformPoint(collider.center());
        if (body.kind == BodyKind::Character)
            return physics_detail::MakeTransform(position, Quat(1, 0, 0, 0));
        return physics_detail::MakeTransform(position, t.rotation());
    }

    // ---------------------------------------------------------------- bodies

    // Dynamic bodies sleep by Bullet's rule; the others by a short window of our own, as
    // Bullet would keep a moved kinematic body awake for good.
    void Wake(Body& body) {
        // activate also resets Bullet's sleep timer, so the body gets a full quiet period before
        // it may sleep again.
        if (body.kind == BodyKind::Dynamic) {
            body.object->activate(true);
            return;
        }
        body.object->setActivationState(ACTIVE_TAG);
        // Waking a body that is already awake just pushes the end of its window; the flag keeps it
        // from entering the list twice.
        body.awakeUntilStep = step + kWakeSteps;
        if (!body.inAwakeList) {
            body.inAwakeList = true;
            body.awakeSlot = awake.size();
            awake.push_back(&body);
        }
    }

    void SleepExpired() {
        // Walks backwards because LeaveAwakeList fills the gap with the last entry, which this
        // order has already looked at.
        for (size_t i = awake.size(); i-- > 0;) {
            Body& body = *awake[i];
            // A body woken while `step` is 10 gets awakeUntilStep 12: it takes part in the
            // simulations at 10 and 11 and is put to sleep just before the one at 12.
            if (step < body.awakeUntilStep) continue;
            body.object->setActivationState(ISLAND_SLEEPING);
            LeaveAwakeList(body);
        }
    }

    void LeaveAwakeList(Body& body) {
        body.inAwakeList = false;
        // Swap with the last entry and pop, in constant time. The moved body must learn its new
        // slot; when the body is itself the last, both assignments change nothing.
        awake[body.awakeSlot] = awake.back();
        awake[body.awakeSlot]->awakeSlot = body.awakeSlot;
        awake.pop_back();
    }

    void MarkChanged(Body& body) {
        // Many changes between two steps cost one entry, which sits where the first change put it.
        if (body.changed) return;
        body.changed = true;
        body.changedSlot = changed.size();
        changed.push_back(&body);
    }

    void Target(Body& body) {
        if (body.targeted) return;
        body.targeted = true;
        targeted.push_back(&body);
    }

    void Follow(Body& body) {
        Transform& transform = *body.transform;
        // A transform is given one listener, so its bodies share a Watch, made when the first of
        // them arrives.
        std::unique_ptr<Watch>& watch = watches[&transform];
        if (!watch) {
            watch = std::make_unique<Watch>();
            watch->impl = this;
            transform.SetListener(watch.get());
        }
        watch->bodies.push_back(&body);
    }

    void Unfollow(Body& body) {
        const auto it = watches.find(body.transform);
        if (it == watches.end()) return;
        std::erase(it->second->bodies, &body);
        if (!it->second->bodies.empty()) return;
        // The listener is taken off only if it is still ours, and before the Watch is freed;
        // otherwise the transform would call into a deleted object.
        if (body.transform->listener() == it->second.get()) body.transform->SetListener(nullptr);
        watches.erase(it);
    }

    void AddToWorld(Body& body) {
        // A rigid body without shapes still has to move, so it is added, but with group and mask 0
        // it pairs with nothing.
        const bool empty = IsRigid(body.kind) && body.parts.empty();
        const int group = empty ? 0 : GroupOf(body.layer);
        const int mask = empty ? 0 : static_cast<int>(layerMasks[body.layer]);
        // upcast gives null for a plain btCollisionObject, which is how lone bodies are told from
        // rigid ones here and in RemoveFromWorld.
        if (auto* rigid = btRigidBody::upcast(body.object)) {
            world.addRigidBody(rigid, group, mask);
        } else {
            world.addCollisionObject(body.object, group, mask);
        }
    }

    void RemoveFromWorld(Body& body) {
        if (auto* rigid = btRigidBody::upcast(body.object)) {
            world.removeRigidBody(rigid);
        } else {
            world.removeCollisionObject(body.object);
        }
    }

    Body& Keep(std::unique_ptr<Body> owned) {
        Body& body = *owned;
        // The index must equal the place in `bodies`, as DestroyBody removes by it. Owner and
        // layer are filled in before AddToWorld, which reads the layer for group and mask.
        body.index = bodies.size();
        body.owner = &body.transform->gameObject();
        body.layer = body.owner->layer();
        bodies.push_back(std::move(owned));
        AddToWorld(body);
        // The pose was read when the body was made, so the transform will tell of any change.
        Follow(body);
        // Records the pose as already mirrored, so that a later Mirror skips the body until the
        // stamp moves on.
        body.stamp = body.transform->changeStamp();
        Wake(body);
        return body;
    }

    void CreateLoneBody(Collider& collider) {
        auto body = std::make_unique<Body>();
        body->kind = collider.IsCharacter() ? BodyKind::Character
                     : collider.isTrigger() ? BodyKind::Trigger
                                            : BodyKind::Static;
        body->transform = &collider.transform();
        body->scale = Abs(body->transform->lossyScale());
        body->shape = collider.CreateShape(body->scale);
        // Without a shape no body is made; the collider stays registered, and the next Refresh of
        // its object tries again.
        if (!body->shape) return;
        body->colliders = {&collider};
        auto* object = new btCollisionObject();
        object->setCollisionShape(body->shape);
        int flags = object->getCollisionFlags();
        flags |= body->kind == BodyKind::Character ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                   : btCollisionObject::CF_STATIC_OBJECT;
        // Triggers are still paired and yield contacts, but Bullet pushes nothing apart for them.
        if (body->kind == BodyKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        object->setFriction(kDefaultFriction);
        object->setWorldTransform(PoseOf(*body));
        object->setUserPointer(body.get());
        body->object = object;
        // The collider must point at its body before Refresh goes on, as a set body_ is what keeps
        // a collider from getting a second one.
        collider.body_ = body.get();
        collider.part_ = 0;
        Keep(std::move(body));
    }

    static std::vector<Collider*> SolidCollidersOf(const GameObject& object) {
        // Triggers and characters are passed over, so they get lone bodies of their own even on an
        // object with a rigid body.
        std::vector<Collider*> solids;
        for (Collider* collider : object.GetComponents<Collider>())
            if (collider->registration_ && !collider->isTrigger() && !collider->IsCharacter())
                solids.push_back(collider);
        return solids;
    }

    // As a solid box filling the shapes' bounds, the way Bullet rates a compound.
    static btVector3 InertiaOf(const Body& body, float mass) {
        // Without shapes there are no bounds to measure, so each axis gets a fixed share of the
        // mass; zero inertia would keep the body from turning at all.
        if (body.parts.empty()) return btVector3(1, 1, 1) * (mass * kEmptyBodyInertia);
        btVector3 min, max;
        body.shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        const btVector3 squared = size * size;
        // The box formula, m/12 times the sum of the other two squared sides. A mass of 12 and a
        // size of 1 x 2 x 3 give (4+9, 1+9, 1+4) = (13, 10, 5).
        return btVector3(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y()) *
               (mass / 12.0f);
    }

    void CreateRigidBody(Rigidbody& rb) {
        auto body = std::make_unique<Body>();
        body->kind = rb.isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
        body->transform = &rb.transform();
        body->rigidbody = &rb;
        body->scale = Abs(body->transform->lossyScale());
        // Runs parallel to `parts` and `colliders`: a skipped collider adds to none of the three,
        // so one index fits them all.
        std::vector<Vec3> centers;
        for (Collider* collider : SolidCollidersOf(rb.gameObject())) {
            btCollisionShape* part = collider->CreateShape(body->scale);
            if (!part) continue;
            if (part->isConcave() && body->kind == BodyKind::Dynamic) {
                log::Warn("{}: a moving rigid body needs convex colliders; one is left out", rb.name());
                delete part;
                continue;
            }
            collider->body_ = body.get();
            // The index into parts is also the compound child index that Bullet reports in
            // contacts, which ColliderOf turns back into the collider.
            collider->part_ = static_cast<uint32_t>(body->parts.size());
            body->parts.push_back(part);
            body->colliders.push_back(collider);
            centers.push_back(collider->center() * body->scale);
        }
        // The plain average of the collider centres, without regard to their sizes. Centres at x =
        // 0 and x = 2 give 1, and the compound children then sit at -1 and +1. Without colliders
        // the loop does not run, so nothing is divided by zero and the offset stays 0.
        for (const Vec3& center : centers) body->centerOfMass += center / static_cast<float>(centers.size());
        if (body->parts.size() == 1 && body->parts.front()->isConvex()) {
            // One convex collider sits on the centre of mass: Bullet pairs the shape itself,
            // without a compound and its child manifolds in between.
            body->shape = body->parts.front();
        } else {
            auto* compound = new btCompoundShape(false);
            for (size_t i = 0; i < body->parts.size(); ++i) {
                btTransform local = btTransform::getIdentity();
                local.setOrigin(ToBullet(centers[i] - body->centerOfMass));
                compound->addChildShape(local, body->parts[i]);
            }
            body->shape = compound;
        }
        const bool dynamic = body->kind == BodyKind::Dynamic;
        // Bullet takes mass 0 to mean immovable, so a dynamic body is kept just above it while a
        // kinematic one gets exactly 0.
        const float mass = dynamic ? std::max(rb.mass(), 1e-4f) : 0.0f;
        const btVector3 inertia = dynamic ? InertiaOf(*body, mass) : btVector3(0, 0, 0);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape, inertia);
        // Has to come after centerOfMass is settled, since PoseOf adds it.
        info.m_startWorldTransform = PoseOf(*body);
        info.m_friction = kDefaultFriction;
        auto* rigid = new btRigidBody(info);
        if (!dynamic)
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setUserPointer(body.get());
        body->object = rigid;
        rb.body_ = body.get();
        Body& kept = Keep(std::move(body));
        // Has to follow Keep: adding a rigid body to a Bullet world gives it the world's gravity,
        // which this then overrides for a body that does not use it.
        ApplyProperties(rb);
        if (dynamic) {
            // Restores what DestroyBody saved, so a rebuild does not stop a moving body. The
            // pending force is applied once and cleared.
            rigid->setLinearVelocity(ToBullet(rb.velocity_));
            rigid->setAngularVelocity(ToBullet(rb.angularVelocity_));
            if (rb.pendingForce_ != Vec3(0)) rigid->applyCentralForce(ToBullet(rb.pendingForce_));
            rb.pendingForce_ = Vec3(0);
        }
        // A target set before the body existed, or before a rebuild, is on no list yet; without
        // this it would wait for the next change of the transform.
        if (rb.hasMoveTarget_) Target(kept);
        Wake(kept);
        // Joints that could not connect for want of this body get another try.
        jointsDirty = true;
    }

    void ApplyProperties(Rigidbody& rb) {
        if (!rb.body_) return;
        auto* rigid = btRigidBody::upcast(rb.body_->object);
        // Kinematic bodies take none of these settings, as Bullet does not integrate them.
        if (!rigid || rb.body_->kind != BodyKind::Dynamic) return;
        rigid->setDamping(DampingFor(rb.drag(), stepSeconds), DampingFor(rb.angularDrag(), stepSeconds));
        const uint8_t c = rb.constraints();
        // A frozen axis gets factor 0, which cancels forces and impulses along or about it; a free
        // one gets 1.
        auto free = [c](uint8_t bit) { return (c & bit) ? 0.0f : 1.0f; };
        rigid->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                         free(RigidbodyConstraints::FreezePositionY),
                                         free(RigidbodyConstraints::FreezePositionZ)));
        rigid->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                          free(RigidbodyConstraints::FreezeRotationY),
                                          free(RigidbodyConstraints::FreezeRotationZ)));
        if (rb.useGravity()) {
            // The flag and the body's own gravity are set together: the flag keeps a later change
            // of world gravity from reaching the body, the value decides what pulls it now.
            rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(world.getGravity());
        } else {
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(btVector3(0, 0, 0));
        }
        const float mass = std::max(rb.mass(), 1e-4f);
        rigid->setMassProps(mass, InertiaOf(*rb.body_, mass));
        rigid->updateInertiaTensor();
    }

    void DestroyBody(Body* body) {
        if (!body) return;
        if (body->rigidbody) {
            Rigidbody& rb = *body->rigidbody;
            // Constraints touching this body, from either end, must leave the world before the
            // body does. The joints stay registered and reconnect once a new body is there.
            for (const Ref<Joint>& ref : joints) {
                Joint* joint = ref.Get();
                if (joint && joint->constraint_ &&
                    (joint->gameObject().GetComponent<Rigidbody>() == &rb || joint->connectedBody() == &rb))
                    DisconnectJoint(*joint);
            }
            if (auto* rigid = btRigidBody::upcast(body->object); rigid && body->kind == BodyKind::Dynamic) {
                // Saved on the component because the Bullet object is about to go; CreateRigidBody
                // reads these back.
                rb.velocity_ = FromBullet(rigid->getLinearVelocity());
                rb.angularVelocity_ = FromBullet(rigid->getAngularVelocity());
            }
            rb.body_ = nullptr;
            jointsDirty = true;
        }
        RemoveFromWorld(*body);
        Unfollow(*body);
        if (body->inAwakeList) LeaveAwakeList(*body);
        // The slot is cleared in place so that the other bodies' slots stay right; MirrorAll skips
        // the null.
        if (body->changed) changed[body->changedSlot] = nullptr;
        if (body->targeted) std::erase(targeted, body);
        for (Collider* collider : body->colliders) collider->body_ = nullptr;
        delete body->object;
        // A lone convex shape is also in `parts` and is freed by the loop below, so deleting it
        // here too would free it twice. A compound, or the shape of a lone body, is not in `parts`
        // and is freed here.
        if (std::find(body->parts.begin(), body->parts.end(), body->shape) == body->parts.end())
            delete body->shape;
        for (btCollisionShape* part : body->parts) delete part;
        // Copied first, because the next assignment may free the body. The last body takes the
        // vacant place and learns its new index.
        const size_t index = body->index;
        bodies[index] = std::move(bodies.back());
        bodies[index]->index = index;
        bodies.pop_back();
    }

    // Takes down and rebuilds every body of an object. Contacts survive: they are kept
    // by collider registration, not by Bullet object.
    void Refresh(GameObject& object) {
        ++rebuilds;
        // Destroying a compound clears body_ on all its colliders, so the rest of the loop passes
        // over them.
        for (Collider* collider : object.GetComponents<Collider>())
            if (collider->body_) DestroyBody(collider->body_);
        Rigidbody* rb = object.GetComponent<Rigidbody>();
        if (rb && rb->body_) DestroyBody(rb->body_);
        // An inactive object ends up with no bodies, but its registrations stay.
        if (!object.activeInHierarchy()) return;
        // The rigid body goes first and claims the solid colliders; those still without a body
        // then get lone ones.
        if (rb && rb->registered_) CreateRigidBody(*rb);
        for (Collider* collider : object.GetComponents<Collider>())
            if (collider->registration_ && !collider->body_) CreateLoneBody(*collider);
    }

    void ReAdd(Body& body) {
        // Bullet reads group and mask when an object is added, so a new layer or mask takes effect
        // only through a removal and an add. This also drops the old pairs.
        RemoveFromWorld(body);
        body.layer = body.owner->layer();
        AddToWorld(body);
        Wake(body);
    }

    // ---------------------------------------------------------------- joints

    void DisconnectJoint(Joint& joint) {
        if (!joint.constraint_) return;
        world.removeConstraint(joint.constraint_);
        delete joint.constraint_;
        joint.constraint_ = nullptr;
    }

    static btRigidBody* RigidOf(Rigidbody* rb) {
        // Null both for a missing component and for one whose body is not built yet; ConnectJoint
        // then leaves the joint for a later try.
        return rb && rb->body_ ? btRigidBody::upcast(rb->body_->object) : nullptr;
    }

    void ConnectJoint(Joint& joint) {
        if (joint.constraint_ || !joint.registered_) return;
        btRigidBody* a = RigidOf(joint.gameObject().GetComponent<Rigidbody>());
        if (!a) return;
        Rigidbody* connected = joint.connectedBody();
        // A joint without a connected body is tied to Bullet's shared fixed body, that is, to the
        // world.
        btRigidBody* b = connected ? RigidOf(connected) : &btTypedConstraint::getFixedBody();
        if (!b) return;
        const Transform& t = joint.transform();
        const Quat rotation = t.rotation();
        Vec3 x = glm::normalize(rotation * (glm::length(joint.axis()) > 0 ? joint.axis() : kVec3Right));
        Vec3 y = rotation * joint.secondaryAxis();
        // Takes out of y its part along x, so that the axes are perpendicular.
        y = y - x * glm::dot(x, y);
        // If the secondary axis was zero or parallel to the main one, nothing is left of it, and
        // normalizing would divide by zero. World up stands in, or world forward when x is itself
        // nearly vertical: x = (1,0,0) gives y = (0,1,0), while x = (0,1,0) gives y = (0,0,1).
        if (glm::length(y) < 1e-4f)
            y = std::fabs(x.y) < 0.9f ? Vec3(0, 1, 0) - x * x.y : Vec3(0, 0, 1) - x * x.z;
        y = glm::normalize(y);
        const Vec3 z = glm::cross(x, y);
        // btMatrix3x3 takes its values row by row, so x, y and z end up as the columns.
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        const btTransform frame(basis, ToBullet(t.TransformPoint(joint.anchor())));
        // The same world frame is expressed relative to each body's centre of mass. This is why
        // Reshape must not move that centre under a connected joint.
        const btTransform frameInA = a->getWorldTransform().inverse() * frame;
        const btTransform frameInB = b->getWorldTransform().inverse() * frame;
        btTypedConstraint* constraint = nullptr;
        SafeCall("Joint", [&] { constraint = joint.CreateConstraint(*a, *b, frameInA, frameInB); });
        // The joint stays registered without a constraint and is tried again when joints are next
        // marked dirty.
        if (!constraint) return;
        // Bullet compares the impulse of a step, so the force is multiplied by the step length:
        // 100 at 0.02 s gives 2. An infinite force sets no threshold and never breaks.
        if (std::isfinite(joint.breakForce()))
            constraint->setBreakingImpulseThreshold(std::max(joint.breakForce(), 0.0f) * stepSeconds);
        world.addConstraint(constraint, !joint.enableCollision());
        joint.constraint_ = constraint;
        // Bullet's fixed body has no Body behind its user pointer, hence the test.
        for (btRigidBody* rigid : {a, b})
            if (auto* body = static_cast<Body*>(rigid->getUserPointer())) Wake(*body);
    }

    void ConnectJoints() {
        if (!jointsDirty) return;
        jointsDirty = false;
        // Drops references to joints that are gone before walking the rest.
        std::erase_if(joints, [](const Ref<Joint>& joint) { return !joint; });
        for (const Ref<Joint>& ref : joints)
            if (Joint* joint = ref.Get()) ConnectJoint(*joint);
    }

    void BreakJoints() {
        for (const Ref<Joint>& ref : joints) {
            Joint* joint = ref.Get();
            // Bullet disables a constraint whose impulse passed its threshold, so a disabled one
            // counts as broken.
            if (!joint || !joint->constraint_ || joint->constraint_->isEnabled()) continue;
            DisconnectJoint(*joint);
            // Cleared so that ConnectJoint refuses the joint should it be reached again before it
            // is gone.
            joint->registered_ = false;
            World::Current()->Destroy(joint);
        }
    }

    // ---------------------------------------------------------------- transforms

    // Resizes a body's shapes for a new scale in place, so that an animation's squash and
    // breath neither rebuild the body nor break its joints. The centre of mass stays where the
    // body was built, as the joints' frames are kept relative to it; false (rebuild) when a lone
    // shape would drift off it, or a shape can't be made.
    bool Reshape(Body& body, const Vec3& scale) {
        if (body.kind == BodyKind::Character) return false;
        std::vector<btCollisionShape*> parts;
        std::vector<Vec3> offsets;
        bool ok = true;
        // All new shapes are made before anything on the body changes, so a refusal can free them
        // and leave the body as it was. Nulls are kept in the list too; deleting them does
        // nothing.
        for (Collider* collider : body.colliders) {
            btCollisionShape* part = collider->CreateShape(scale);
            if (!part || (part->isConcave() && body.kind == BodyKind::Dynamic)) ok = false;
            parts.push_back(part);
            offsets.push_back(collider->center() * scale - body.centerOfMass);
        }
        const bool lone = !IsRigid(body.kind);
        if (!lone && parts.empty()) {
            // A rigid body without colliders has nothing to resize, but the scale must be
            // recorded, or the next change would come here again.
            body.scale = scale;
            return true;
        }
        const bool single = lone || body.shape == body.parts.front();
        // A shape used without a compound cannot be offset. Built at scale 1 with its centre at
        // height 1, it is 0.005 off at scale 1.005 and is kept, but 0.05 off at scale 1.05 and
        // must be rebuilt.
        if (!lone && single && glm::length(offsets.front()) > kReshapeSlackMeters) ok = false;
        if (!ok || parts.size() != (lone ? 1 : body.parts.size())) {
            for (btCollisionShape* part : parts) delete part;
            return false;
        }
        btCollisionShape* shape = nullptr;
        if (single) {
            shape = parts.front();
        } else {
            auto* compound = new btCompoundShape(false);
            for (size_t i = 0; i < parts.size(); ++i) {
                btTransform local = btTransform::getIdentity();
                // Offsets are taken from the centre of mass the body was built with, not from a
                // new average, so the body's origin does not shift.
                local.setOrigin(ToBullet(offsets[i]));
                compound->addChildShape(local, parts[i]);
            }
            shape = compound;
        }
        // A compound's pair algorithms were made for its old children; our contacts are kept
        // by collider, so they carry over. Convex pairs keep nothing of the shape but their
        // manifold, which the next step refreshes, and skip the walk over every pair.
        if (btBroadphaseProxy* proxy = body.object->getBroadphaseHandle();
            proxy && (body.shape->isCompound() || shape->isCompound()))
            world.getPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        // The object must point at the new shape before the old ones are freed.
        body.object->setCollisionShape(shape);
        if (std::find(body.parts.begin(), body.parts.end(), body.shape) == body.parts.end())
            delete body.shape;
        for (btCollisionShape* part : body.parts) delete part;
        body.shape = shape;
        if (lone) {
            body.parts.clear();
        } else {
            body.parts = std::move(parts);
        }
        if (auto* rigid = btRigidBody::upcast(body.object); rigid && body.kind == BodyKind::Dynamic) {
            // The size went into the inertia, so it is worked out again from the new bounds; this
            // reads body.shape and body.parts, which must already be the new ones.
            const float mass = std::max(body.rigidbody->mass(), 1e-4f);
            rigid->setMassProps(mass, InertiaOf(body, mass));
            rigid->updateInertiaTensor();
        }
        body.scale = scale;
        world.updateSingleAabb(body.object);
        return true;
    }

    // False when the body must be rebuilt for a new scale.
    bool Mirror(Body& body) {
        // Reading the pose now is what makes a later change through a parent reach the watch.
        body.transform->localToWorldMatrix();
        const uint64_t stamp = body.transform->changeStamp();
        // Checked ahead of the stamp, because a layer can change without the pose changing.
        if (body.owner->layer() != body.layer) ReAdd(body);
        Rigidbody* rb = body.rigidbody;
        const bool moveTarget = rb && rb->hasMoveTarget_;
        // WriteBack's own writes also reach the listener and mark the body changed, but it
        // recorded the resulting stamp, so such a body ends here and its velocity and sleep are
        // left alone.
        if (stamp == body.stamp && !moveTarget) return true;
        body.stamp = stamp;
        if (const Vec3 scale = Abs(body.transform->lossyScale());
            scale != body.scale && !Reshape(body, scale))
            return false;
        btTransform pose = PoseOf(body);
        if (moveTarget) {
            // The target names the pivot, so the centre of mass is added as in PoseOf, with the
            // target's rotation rather than the current one.
            pose = physics_detail::MakeTransform(rb->movePosition_ + rb->moveRotation_ * body.centerOfMass,
                                                 rb->moveRotation_);
        }
        body.object->setWorldTransform(pose);
        // A dynamic body jumps to the target at once, so the target is used up. A kinematic one
        // keeps it until WriteBack has moved the transform along.
        if (body.kind == BodyKind::Dynamic) {
            body.object->setInterpolationWorldTransform(pose);
            rb->hasMoveTarget_ = false;
        }
        if (!IsRigid(body.kind)) world.updateSingleAabb(body.object);
        Wake(body);
        return true;
    }

    // Mirrors the bodies whose transform or layer changed, and those with a move target.
    // Nothing in the walks destroys a body, so the lists stay as they are meanwhile.
    void MirrorAll() {
        rescaled.clear();
        for (Body* body : changed) {
            if (!body) continue;  // destroyed since it changed
            body->changed = false;
            if (!Mirror(*body)) rescaled.push_back(body->owner);
        }
        changed.clear();
        for (Body* body : targeted)
            if (!Mirror(*body)) rescaled.push_back(body->owner);
        // An object can be listed more than once, by several bodies or by a body that is both
        // changed and targeted; without this it would be rebuilt for each entry.
        std::sort(rescaled.begin(), rescaled.end());
        rescaled.erase(std::unique(rescaled.begin(), rescaled.end()), rescaled.end());
        // Refresh destroys bodies and edits the lists, so it waits until both walks are over.
        for (GameObject* object : rescaled) Refresh(*object);
    }

    // Writes the awake dynamic bodies into their transforms and moves kinematic bodies to
    // their targets.
    void WriteBack() {
        moved.clear();
        const btAlignedObjectArray<btRigidBody*>& dynamics = world.dynamicBodies();
        // Sleeping bodies have not moved, so their transforms are left alone.
        for (int i = 0; i < dynamics.size(); ++i)
            if (dynamics[i]->isActive()) moved.push_back(static_cast<Body*>(dynamics[i]->getUserPointer()));
        for (Body* body : targeted) {
            body->targeted = false;
            // Dynamic targets were used up in Mirror; kinematic ones still have to reach the
            // transform.
            if (body->kind == BodyKind::Kinematic && body->rigidbody->hasMoveTarget_) moved.push_back(body);
        }
        targeted.clear();
        if (moved.empty()) return;
        // Parents first, so that writing a parent does not move a child written before it.
        std::sort(moved.begin(), moved.end(), [](const Body* a, const Body* b) {
            const int da = Depth(*a->transform), db = Depth(*b->transform);
            // The index settles ties between bodies of equal depth, so the order does not hang on
            // how the sort treats equals.
            return da != db ? da < db : a->index < b->index;
        });
        for (Body* body : moved) {
            Rigidbody& rb = *body->rigidbody;
            if (body->kind == BodyKind::Kinematic) {
                rb.hasMoveTarget_ = false;
                body->transform->SetPositionAndRotation(rb.movePosition_, rb.moveRotation_);
                continue;
            }
            const btTransform& pose = body->object->getWorldTransform();
            const Quat rotation = FromBullet(pose.getRotation());
            // The reverse of PoseOf: the centre of mass offset, turned with the body, is taken off
            // to get the pivot back.
            body->transform->SetPositionAndRotation(
                FromBullet(pose.getOrigin()) - rotation * body->centerOfMass, rotation);
        }
        // Read after all the writes, in a loop of its own, so that whatever a later write did to
        // an earlier body's stamp is included and not taken for a change by game code.
        for (Body* body : moved) body->stamp = body->transform->changeStamp();
    }
};

// -------------------------------------------------------------------- service

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(ToBullet(gravity_));
    World* world = World::Current();
    // Without a current world there is nothing to adopt, and the service starts empty.
    if (!world) return;
    impl_->stepSeconds = world->time().fixedDeltaTime > 0 ? world->time().fixedDeltaTime : 0.02f;
    // Adopt what is already enabled; later arrivals register themselves.
    for (Rigidbody* rb : world->FindObjectsOfType<Rigidbody>())
        if (rb->isActiveAndEnabled()) rb->registered_ = true;
    // Registration comes before any Refresh, because an object's bodies are built from the
    // components already marked; the joints come last, as they need the bodies.
    for (Collider* collider : world->FindObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) collider->registration_ = impl_->nextRegistration++;
    std::vector<GameObject*> objects;
    for (Collider* collider : world->FindObjectsOfType<Collider>())
        objects.push_back(&collider->gameObject());
    for (Rigidbody* rb : world->FindObjectsOfType<Rigidbody>()) objects.push_back(&rb->gameObject());
    // Sorted by address just to drop duplicates, so that an object with several components is
    // built once.
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    for (GameObject* object : objects) impl_->Refresh(*object);
    for (Joint* joint : world->FindObjectsOfType<Joint>())
        if (joint->isActiveAndEnabled()) AddJoint(*joint);
}

// Nothing here throws: the joints are tested before they are reached.
PhysicsWorld::~PhysicsWorld() {  // NOLINT(bugprone-exception-escape)
    // Clears the marks on the components that outlive the service, so that their later removal
    // calls return early or find nothing to do. It has to run before the reset, which destroys the
    // bodies these links are read from.
    for (const auto& body : impl_->bodies) {
        for (Collider* collider : body->colliders) collider->registration_ = 0;
        if (body->rigidbody) body->rigidbody->registered_ = false;
    }
    for (const Ref<Joint>& joint : impl_->joints)
        if (joint) joint->registered_ = false;
    impl_.reset();
}

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    return world ? world->GetService<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return impl_->world;
}

PhysicsWorld::QueryLayers::QueryLayers(PhysicsWorld& physics, uint32_t layers)
    : physics_(physics), previous_(physics.impl_->broadphase.queryLayers) {
    // Sets the broadphase's layers for the lifetime of this object. The destructor puts back the
    // earlier value, so nested scopes work as long as they end in reverse order.
    physics.impl_->broadphase.queryLayers = layers;
}

PhysicsWorld::QueryLayers::~QueryLayers() {
    physics_.impl_->broadphase.queryLayers = previous_;
}

// For a body whose Bullet pose and transform have both been set already: taking over the stamp
// keeps the next Mirror from placing it again, while bounds and wake window are still brought up
// to date.
void PhysicsWorld::BodyMoved(Body& body) {
    impl_->world.updateSingleAabb(body.object);
    body.stamp = body.transform->changeStamp();
    impl_->Wake(body);
}

void PhysicsWorld::MoveTargetSet(Rigidbody& body) {
    // Without a body the target stays on the component, and CreateRigidBody picks it up.
    if (body.body_) impl_->Target(*body.body_);
}

void PhysicsWorld::SetGravity(const Vec3& value) {
    gravity_ = value;
    impl_->world.setGravity(ToBullet(value));
    // Bullet passes a new world gravity on to active bodies, so sleeping ones are set here, and
    // woken, as they may no longer be at rest under the new pull.
    for (const auto& body : impl_->bodies)
        if (body->kind == BodyKind::Dynamic && body->rigidbody->useGravity()) {
            btRigidBody::upcast(body->object)->setGravity(ToBullet(value));
            body->object->activate(true);
        }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        log::Error("IgnoreLayerCollision: no layer {} or {}", layerA, layerB);
        return;
    }
    // Returning early spares the re-adding of every body on both layers when nothing changes.
    if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
    uint32_t* masks = impl_->layerMasks;
    if (ignore) {
        // Both directions change together to keep the table symmetric. Ignoring 3 against 5 clears
        // bit 5 in mask 3 and bit 3 in mask 5; for a layer against itself both lines hit the same
        // bit.
        masks[layerA] &= ~(1u << layerB);
        masks[layerB] &= ~(1u << layerA);
    } else {
        masks[layerA] |= 1u << layerB;
        masks[layerB] |= 1u << layerA;
    }
    // The new masks reach Bullet through an add, and the removal before it drops pairs that
    // already overlap.
    for (const auto& body : impl_->bodies)
        if (body->layer == layerA || body->layer == layerB) impl_->ReAdd(*body);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (impl_->layerMasks[layerA] & (1u << layerB)) == 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? impl_->layerMasks[layer] : 0;
}

void PhysicsWorld::SyncTransforms() {
    // The first two stages of a step without the simulation, so that Bullet matches the transforms
    // between steps.
    impl_->ConnectJoints();
    impl_->MirrorAll();
}

void PhysicsWorld::OnPhysicsStep(float stepSeconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(stepSeconds > 0)) return;
    Impl& impl = *impl_;
    if (stepSeconds != impl.stepSeconds) {
        impl.stepSeconds = stepSeconds;
        // Damping was worked out for the old step length and must be redone.
        for (const auto& body : impl.bodies)
            if (body->rigidbody) impl.ApplyProperties(*body->rigidbody);
    }
    impl.ConnectJoints();
    impl.MirrorAll();
    // After mirroring, so that a body moved just now has its window renewed before expiry is
    // checked.
    impl.SleepExpired();
    // With 0 substeps Bullet simulates exactly one step of the given length, without accumulating
    // time or interpolating.
    impl.world.stepSimulation(stepSeconds, 0, stepSeconds);
    impl.WriteBack();
    impl.BreakJoints();
    // Counted before the contacts are handed out, so a body woken from a component's callback gets
    // its full window of coming steps rather than losing one to the step just done.
    ++impl.step;
    impl.contacts.Collect(impl.dispatcher);
    impl.contacts.BuildEvents();
    impl.contacts.Dispatch();
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
    Stats stats;
    stats.bodies = impl_->bodies.size();
    for (const auto& body : impl_->bodies) stats.awakeBodies += body->object->isActive() ? 1 : 0;
    stats.broadphasePairs = static_cast<size_t>(impl_->world.getPairCache()->getNumOverlappingPairs());
    stats.contacts = impl_->contacts.Touching();
    stats.rebuilds = impl_->rebuilds;
    return stats;
}

// -------------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.registration_) return;
    // Each registration takes a new number, so a collider that is removed and added again counts
    // as a new one in its contacts.
    collider.registration_ = impl_->nextRegistration++;
    impl_->Refresh(collider.gameObject());
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.registration_) return;
    collider.registration_ = 0;  // its contacts end without an exit
    // Destroyed directly rather than left to Refresh. If the collider was part of a compound the
    // whole rigid body goes, and Refresh builds it again from the others.
    if (collider.body_) impl_->DestroyBody(collider.body_);
    impl_->Refresh(collider.gameObject());
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider.registration_) impl_->Refresh(collider.gameObject());
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    impl_->Refresh(body.gameObject());
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    // Its solid colliders lose their body too; Refresh then gives those still registered lone
    // bodies. The last velocity stays on the component.
    if (body.body_) impl_->DestroyBody(body.body_);
    impl_->Refresh(body.gameObject());
}

void PhysicsWorld::RebuildRigidbody(Rigidbody& body) {
    if (body.registered_) impl_->Refresh(body.gameObject());
}

void PhysicsWorld::UpdateRigidbodyProperties(Rigidbody& body) {
    impl_->ApplyProperties(body);
    // The wake lets a resting body answer to new settings, such as gravity being switched on.
    if (body.body_) impl_->Wake(*body.body_);
}

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.registered_) return;
    joint.registered_ = true;
    impl_->joints.emplace_back(&joint);
    impl_->jointsDirty = true;
    // Connects at once if the bodies exist; if not, the joint waits until a rigid body is built
    // and marks the joints dirty.
    impl_->ConnectJoints();
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    // Has no early return, so a joint that broke and was already unregistered is still taken off
    // the list.
    joint.registered_ = false;
    impl_->DisconnectJoint(joint);
    std::erase_if(impl_->joints, [&](const Ref<Joint>& ref) { return !ref || ref.Get() == &joint; });
}

void PhysicsWorld::RebuildJoint(Joint& joint) {
    if (!joint.registered_) return;
    // ConnectJoint skips a joint that has a constraint, so the old one must go first. The new
    // frames are taken from the poses at this moment.
    impl_->DisconnectJoint(joint);
    impl_->jointsDirty = true;
    impl_->ConnectJoints();
}

}  // namespace engine
