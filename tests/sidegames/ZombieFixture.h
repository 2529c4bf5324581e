#pragma once
// The player of the game on a floor that is baked into the navigation mesh, with the
// zombie scenery's templates: zombies walk, and everything falls and blasts on the real
// physics.
#include "content/zombies/ZombieCast.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Blueprint.h"
#include "player/PlayerFixture.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "sidegames/zombies/ZombieStateController.h"

class ZombieFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        world->AddService<engine::NavigationWorld>(engine::NavMeshSettings{});
        engine::GameObject* ground = world->CreateGameObject("Walkable");
        ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {80, 0.12f, 80});
        Frames(1);
        ASSERT_TRUE(engine::NavigationWorld::Current()->Bake());
        PastStart();
    }

    Zombie* Spawn(const engine::Vec3& at, const std::string& path = "ZombieAgents/Zombie_1") {
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
        if (!blueprint) return nullptr;
        engine::GameObject* made = world->Instantiate(*blueprint);
        made->transform().SetPosition(at);
        return made->GetComponent<Zombie>();
    }
    engine::GameObject* Place(const char* path, const engine::Vec3& at,
                              const engine::Vec3& euler = engine::Vec3(0)) {
        engine::GameObject* made = world->Instantiate(*engine::BlueprintLibrary::Load(path));
        made->transform().SetPosition(at);
        made->transform().SetEulerAngles(euler);
        return made;
    }
    size_t Bodies() { return world->GetService<engine::PhysicsWorld>()->stats().bodies; }
    // The player stands there at once, as if it had walked.
    void PutPlayer(const engine::Vec3& at) { player->transform().SetPosition(at); }
};
