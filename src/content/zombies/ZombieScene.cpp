#include "content/zombies/ZombieScene.h"

#include "content/cast/PlayerTemplate.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/NavBaker.h"
#include "content/showcase/ShowcaseGround.h"
#include "content/showcase/StageParts.h"
#include "content/zombies/Weapons.h"
#include "content/zombies/ZombieCast.h"
#include "content/zombies/ZombieZones.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/render/Light.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

const Vec3 kPlayerStart{0, 0.05f, -8};
const Vec3 kZone{-8, 0, 6};
const Vec3 kPost{9, 0, 6};
const engine::Vec2 kZoneSize{10, 8};
const Vec3 kLaser{-14, 1, 13};  // aims east along the far edge

engine::World& World() {
    return *engine::World::Current();
}

void BuildZombieScene(engine::Scene& scene) {
    stage::AddInnServices(scene);

    stage::AddSun(scene);
    BuildShowcaseGround(
        scene, {.mesh = "ZombieScene/Ground", .floor = 44, .yard = {8, 8}, .yardCentre = {0, 0, -8}});

    GameObject* scenery = World().CreateGameObject("Zombies", nullptr, &scene);
    AddAutoZombieZone(*scenery, kZone, kZoneSize);
    AddZombiePost(*scenery, kPost, kZoneSize);
    if (const engine::Blueprint* laser = engine::BlueprintLibrary::Load(kLaserTemplate)) {
        GameObject* beam = World().Instantiate(*laser, nullptr, &scene);
        beam->transform().SetPosition(kLaser);
        beam->transform().SetEulerAngles({0, 90, 0});
    }

    stage::AddInnkeeper(scene, kPlayerStart);
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

void RegisterZombieScene() {
    engine::SceneManager::Register(kZombieScene, BuildZombieScene);
}

}  // namespace content
