#pragma once
// The contacts of the physics service, for its own files only: each step the touching
// collider pairs are read from Bullet's manifolds, compared with those of the step before
// into enter, stay and exit events, and the events are then handed to the components.
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

namespace physics_detail {

// A touching collider pair; `a` has the lower registration.
struct Contact {
    uint64_t key = 0;
    Ref<Collider> a, b;
    uint32_t regA = 0, regB = 0;
    bool trigger = false;
};

inline uint64_t KeyOf(uint32_t regA, uint32_t regB, bool trigger) {
    return (static_cast<uint64_t>(regA) << 33) | (static_cast<uint64_t>(regB) << 1) | (trigger ? 1 : 0);
}

// Where the pair of a contact was found this step.
struct Touch {
    Contact contact;
    const btPersistentManifold* manifold = nullptr;
    int partA = 0, partB = 0;  // compound children of a and b
    bool aIsBody0 = true;
};

enum class EventType : uint8_t { Enter, Stay, Exit };

struct Event {
    EventType type = EventType::Enter;
    Contact contact;
    Collision forA, forB;  // collision entries only
};

}  // namespace physics_detail

class PhysicsWorld::Contacts {
  public:
    // The pairs touching after the step just simulated.
    void Collect(btCollisionDispatcher& dispatcher);
    // Compares them with those of the step before; they become the touching pairs.
    void BuildEvents();
    // Tells the components, in the order the events were made.
    void Dispatch();
    size_t Touching() const { return contacts_.size(); }

  private:
    using Contact = physics_detail::Contact;
    using Touch = physics_detail::Touch;
    using Event = physics_detail::Event;

    static Vec3 VelocityOf(const Collider& collider);
    // The contact points of a collision as each side sees it.
    static void Describe(const Touch& touch, Collision& forA, Collision& forB);
    // Both sides still in the simulation as they were when the pair met.
    static bool Current(const Contact& contact);
    void Deliver(const Event& event, bool toA);

    std::vector<Contact> contacts_;  // touching after the last step, by key
    std::vector<Touch> touches_;     // scratch
    std::vector<Event> events_;      // scratch
    std::vector<ObjectId> targets_;  // scratch
};

}  // namespace engine
