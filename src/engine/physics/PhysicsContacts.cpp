/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on components. Collect
 * gathers one touch per collider pair, sorted by key; BuildEvents compares these with the pairs
 * kept from its previous run and queues events; Dispatch delivers them to both sides. BuildEvents
 * must follow Collect while the manifolds still exist, because touches hold raw pointers to them.
 * Registration numbers tie a pair to one stay in the simulation, and they are checked again around
 * callbacks, which may remove colliders.
 */
#include "engine/physics/PhysicsContacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

using physics_detail::Body;
using physics_detail::BodyKind;
using physics_detail::EventType;
using physics_detail::FromBullet;
using physics_detail::KeyOf;

namespace {

// Solid contacts count while the shapes are this close; trigger contacts need overlap.
constexpr float kSolidTouchMeters = 0.005f;
constexpr float kTriggerTouchMeters = 0.0f;

}  // namespace

void PhysicsWorld::Contacts::Collect(btCollisionDispatcher& dispatcher) {
    touches_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const auto* body0 = static_cast<const Body*>(manifold->getBody0()->getUserPointer());
        const auto* body1 = static_cast<const Body*>(manifold->getBody1()->getUserPointer());
        if (!body0 || !body1) continue;
        const bool trigger = body0->kind == BodyKind::Trigger || body1->kind == BodyKind::Trigger;
        // A gap of 0.003 metres therefore counts as contact between solids but not with a trigger.
        const float touch = trigger ? kTriggerTouchMeters : kSolidTouchMeters;
        // Marks where this manifold's touches begin, so the search for duplicates below covers
        // only its own points. Repeats from other manifolds are removed after the loop.
        const size_t first = touches_.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > touch) continue;
            Collider* c0 = physics_detail::ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* c1 = physics_detail::ColliderOf(manifold->getBody1(), point.m_index1);
            if (!c0 || !c1 || !c0->registration_ || !c1->registration_) continue;
            // The lower registration always becomes a, so a pair has the same key whichever way
            // round Bullet stores it. If body 0 has 7 and body 1 has 3, a is 3, b is 7 and
            // aIsBody0 is false.
            const bool aIsBody0 = c0->registration_ < c1->registration_;
            Collider* a = aIsBody0 ? c0 : c1;
            Collider* b = aIsBody0 ? c1 : c0;
            const uint64_t key = KeyOf(a->registration_, b->registration_, trigger);
            bool seen = false;
            for (size_t t = first; t < touches_.size() && !seen; ++t) seen = touches_[t].contact.key == key;
            if (seen) continue;
            Touch found;
            found.contact = {key,    Ref<Collider>(a), Ref<Collider>(b), a->registration_, b->registration_,
                             trigger};
            found.manifold = manifold;
            found.aIsBody0 = aIsBody0;
            // Remembered so that Describe can pick this pair's points out of a manifold shared by
            // several colliders.
            found.partA = aIsBody0 ? point.m_index0 : point.m_index1;
            found.partB = aIsBody0 ? point.m_index1 : point.m_index0;
            touches_.push_back(found);
        }
    }
    // The order serves two steps: std::unique removes only neighbouring duplicates, and
    // BuildEvents merges by ascending key.
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.contact.key < y.contact.key; });
    touches_.erase(std::unique(touches_.begin(), touches_.end(),
                               [](const Touch& x, const Touch& y) { return x.contact.key == y.contact.key; }),
                   touches_.end());
}

// Linear velocity only, so spin adds nothing. A collider with no body, or one whose object is not
// a rigid body, counts as still.
Vec3 PhysicsWorld::Contacts::VelocityOf(const Collider& collider) {
    const Body* body = collider.body_;
    const btRigidBody* rigid = body ? btRigidBody::upcast(body->object) : nullptr;
    return rigid ? FromBullet(rigid->getLinearVelocity()) : Vec3(0);
}

// The contact points of a collision as each side sees it.
void PhysicsWorld::Contacts::Describe(const Touch& touch, Collision& forA, Collision& forB) {
    Collider& a = *touch.contact.a;
    Collider& b = *touch.contact.b;
    forA.collider = &b;
    forA.rigidbody = b.attachedRigidbody();
    forB.collider = &a;
    forB.rigidbody = a.attachedRigidbody();
    const btPersistentManifold& manifold = *touch.manifold;
    const size_t partsA = a.body_ ? a.body_->colliders.size() : 1;
    const size_t partsB = b.body_ ? b.body_->colliders.size() : 1;
    Vec3 impulseOnA(0);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        const int ia = touch.aIsBody0 ? point.m_index0 : point.m_index1;
        const int ib = touch.aIsBody0 ? point.m_index1 : point.m_index0;
        // A manifold covers two whole bodies. If a belongs to a body of three colliders and partA
        // is 2, a point with ia 0 belongs to another pair. With a single collider the index is not
        // compared, since points on different triangles may differ in it.
        if ((partsA > 1 && ia != touch.partA) || (partsB > 1 && ib != touch.partB)) continue;
        // Bullet's normal points from body 1 toward body 0.
        const Vec3 towardA = FromBullet(point.m_normalWorldOnB) * (touch.aIsBody0 ? 1.0f : -1.0f);
        const Vec3 onA =
            FromBullet(touch.aIsBody0 ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
        const Vec3 onB =
            FromBullet(touch.aIsBody0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        forA.contacts.push_back({(onA + onB) * 0.5f, towardA, point.getDistance()});
        forB.contacts.push_back({(onA + onB) * 0.5f, -towardA, point.getDistance()});
        // Only the impulse along the normal is summed; Bullet keeps friction impulses separately.
        impulseOnA += towardA * point.getAppliedImpulse();
    }
    forA.impulse = impulseOnA;
    forB.impulse = -impulseOnA;
    forA.relativeVelocity = VelocityOf(a) - VelocityOf(b);
    forB.relativeVelocity = -forA.relativeVelocity;
}

// Merges two lists sorted by key. If contacts_ holds 10 and 20 and touches_ holds 20 and 30, then
// 10 becomes an exit, 20 continues and 30 becomes an enter.
void PhysicsWorld::Contacts::BuildEvents() {
    events_.clear();
    std::vector<Contact> now;
    now.reserve(touches_.size());
    size_t i = 0, j = 0;
    while (i < touches_.size() || j < contacts_.size()) {
        const bool takeNew =
            j == contacts_.size() || (i < touches_.size() && touches_[i].contact.key < contacts_[j].key);
        const bool same = !takeNew && i < touches_.size() && touches_[i].contact.key == contacts_[j].key;
        if (takeNew || same) {
            const Touch& touch = touches_[i++];
            if (same) ++j;
            // Must come before the skip below: a lasting solid pair left out of the list would be
            // reported as a new enter next time.
            now.push_back(touch.contact);
            if (same && !touch.contact.trigger) continue;  // no collision stay hook
            Event event;
            event.type = same ? EventType::Stay : EventType::Enter;
            event.contact = touch.contact;
            if (!same && !touch.contact.trigger) Describe(touch, event.forA, event.forB);
            events_.push_back(std::move(event));
            continue;
        }
        // Gone this step: an exit, unless a side left the simulation meanwhile.
        const Contact& old = contacts_[j++];
        const Collider* a = old.a.Get();
        const Collider* b = old.b.Get();
        if (!a || !b || a->registration_ != old.regA || b->registration_ != old.regB) continue;
        Event event;
        event.type = EventType::Exit;
        event.contact = old;
        // An exit has no manifold to read, so only the collider and rigidbody are filled in;
        // points, impulse and velocity keep their defaults.
        if (!old.trigger) {
            event.forA.collider = old.b;
            event.forA.rigidbody = old.b->attachedRigidbody();
            event.forB.collider = old.a;
            event.forB.rigidbody = old.a->attachedRigidbody();
        }
        events_.push_back(std::move(event));
    }
    // Replaced last, as the loop reads the old pairs. The new list is already sorted because it
    // follows the order of touches_.
    contacts_ = std::move(now);
}

// False once either collider is destroyed or its registration differs from the one recorded.
bool PhysicsWorld::Contacts::Current(const Contact& contact) {
    const Collider* a = contact.a.Get();
    const Collider* b = contact.b.Get();
    return a && b && a->registration_ == contact.regA && b->registration_ == contact.regB;
}

void PhysicsWorld::Contacts::Deliver(const Event& event, bool toA) {
    const Contact& contact = event.contact;
    Collider& receiver = toA ? *contact.a : *contact.b;
    GameObject& object = receiver.gameObject();
    if (object.IsDestroying()) return;
    // Callbacks may add or destroy components: call those present now, while they live.
    // A stay goes only to the components whose class listens for it.
    const bool stay = event.type == EventType::Stay;
    // The list is a shared member, so a callback must not lead back into Deliver while the loop
    // below walks it.
    targets_.clear();
    for (const auto& component : object.components())
        if (!stay || component->hearsTriggerStay()) targets_.push_back(component->Id());
    const Collision& collision = toA ? event.forA : event.forB;
    for (const ObjectId id : targets_) {
        // Repeated before each call because the previous callback may have destroyed something.
        // Current comes first, so object is read only if its collider still lives.
        if (!Current(contact) || object.IsDestroying()) return;
        auto* component = static_cast<Component*>(Object::Lookup(id));
        // Removed by an earlier callback; the remaining components are still called.
        if (!component) continue;
        Collider& other = toA ? *contact.b : *contact.a;
        switch (event.type) {
            case EventType::Enter:
                if (contact.trigger) {
                    SafeCall("OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
                } else {
                    SafeCall("OnCollisionEnter", [&] { component->OnCollisionEnter(collision); });
                }
                break;
            case EventType::Stay:
                // There is no solid case here, since BuildEvents queues stays for triggers only.
                SafeCall("OnTriggerStay", [&] { component->OnTriggerStay(other); });
                break;
            case EventType::Exit:
                if (contact.trigger) {
                    SafeCall("OnTriggerExit", [&] { component->OnTriggerExit(other); });
                } else {
                    SafeCall("OnCollisionExit", [&] { component->OnCollisionExit(collision); });
                }
                break;
        }
    }
}

void PhysicsWorld::Contacts::Dispatch() {
    // Walks events_ in place, so a callback must not cause BuildEvents or Dispatch to run.
    for (const Event& event : events_) {
        // A side that a callback took out of the simulation hears nothing more of the pair.
        if (!Current(event.contact)) continue;
        Deliver(event, true);
        // Side a hears first, and its callback may have ended the pair; b is then told nothing.
        if (!Current(event.contact)) continue;
        Deliver(event, false);
    }
    events_.clear();
}

}  // namespace engine
