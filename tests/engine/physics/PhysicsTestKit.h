#pragma once
// A world with a physics service, and small builders for the bodies the tests need.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine::testing {

// Counts what a component on the object hears, and may act on the first entry.
struct Listener : Component {
    int enters = 0, stays = 0, exits = 0;
    int collisionEnters = 0, collisionExits = 0;
    Collision lastCollision;
    std::function<void(Component& self, Collider& other)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        ++enters;
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision& collision) override {
        ++collisionEnters;
        lastCollision = collision;
        if (onEnter) onEnter(*this, *collision.collider);
    }
    void OnCollisionExit(const Collision&) override { ++collisionExits; }
};

enum class Kind { Static, Trigger, Kinematic, Dynamic, Character };

inline const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Static:
            return "static";
        case Kind::Trigger:
            return "trigger";
        case Kind::Kinematic:
            return "kinematic";
        case Kind::Dynamic:
            return "dynamic";
        case Kind::Character:
            return "character";
    }
    return "?";
}

class PhysicsFixture : public ::testing::Test {
  protected:
    PhysicsFixture() : physics(world.AddService<PhysicsWorld>()) {}

    // One frame of exactly one physics step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Frame(world.time().fixedDeltaTime);
    }

    // A unit-sized body of the given kind, listening to its contacts. Dynamic bodies
    // float unless `gravity` is set.
    GameObject* Make(const std::string& name, Kind kind, const Vec3& position, const Vec3& size = Vec3(1),
                     bool gravity = false) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<Listener>();
        if (kind == Kind::Character) {
            auto* controller = object->AddComponent<CharacterController>();
            controller->SetRadius(size.x * 0.5f);
            controller->SetHeight(size.y);
            return object;
        }
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(kind == Kind::Trigger);
        if (kind == Kind::Kinematic || kind == Kind::Dynamic) {
            auto* body = object->AddComponent<Rigidbody>();
            body->SetIsKinematic(kind == Kind::Kinematic);
            body->SetUseGravity(gravity);
        }
        return object;
    }

    static Listener& Heard(GameObject* object) { return *object->GetComponent<Listener>(); }

    // A static floor whose top is at y = 0.
    GameObject* Floor(float half = 20) {
        GameObject* floor = world.CreateGameObject("floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({half * 2, 1, half * 2});
        floor->AddComponent<Listener>();
        return floor;
    }

    World world;
    PhysicsWorld& physics;
};

}  // namespace engine::testing
