#pragma once
// A small world for navigation tests: floors and walls as boxes, agents on them, and
// frames at 60 a second.
#include <gtest/gtest.h>

#include <functional>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine::testing {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kFloorThickness = 0.2f;
constexpr float kWallHeight = 2.0f;

// What the game counts as arrived: a complete path, nothing left of it, and standing there.
inline bool HasArrived(const NavMeshAgent& agent, const Vec3& goal) {
    return !agent.pathPending() && agent.pathStatus() == NavMeshPathStatus::Complete &&
           agent.remainingDistance() < 0.1f && glm::length(agent.transform().position() - goal) < 1.2f;
}

inline float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

class NavigationFixture : public ::testing::Test {
  protected:
    explicit NavigationFixture(NavMeshSettings settings = {})
        : navigation(world.AddService<NavigationWorld>(settings)) {}

    // A floor whose top is at y = 0, centred on (x, z).
    GameObject* Floor(float x, float z, float width, float depth) {
        return Box("Floor", Vec3(x, -kFloorThickness / 2, z), Vec3(width, kFloorThickness, depth),
                   NavMeshSource::Kind::Walkable);
    }
    GameObject* Wall(float x, float z, float width, float depth) {
        return Box("Wall", Vec3(x, kWallHeight / 2, z), Vec3(width, kWallHeight, depth),
                   NavMeshSource::Kind::NotWalkable);
    }
    GameObject* Box(const char* name, const Vec3& center, const Vec3& size, NavMeshSource::Kind kind) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(center);
        auto* source = object->AddComponent<NavMeshSource>();
        source->SetBox(Vec3(0), size);
        source->SetKind(kind);
        return object;
    }
    NavMeshAgent* Agent(const Vec3& position, Transform* parent = nullptr) {
        GameObject* object = world.CreateGameObject("Agent", parent);
        object->transform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrameSeconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
    // Runs frames until `done` holds, at most `seconds`; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds); ++i) {
            if (done()) return true;
            world.Frame(kFrameSeconds);
        }
        return done();
    }

    World world;
    NavigationWorld& navigation;
};

}  // namespace engine::testing
