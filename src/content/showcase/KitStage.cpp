/*
 * Assembles a shared stage in one pass: services first, then the ground, then the player and last
 * the camera, which needs the finished player to follow. The helpers create their objects through
 * the current engine::World, so a world must be current before BuildKitStage is called. The caller
 * gets pointers to the player and the overlay canvas and can hang its own objects on either.
 */
#include "content/showcase/KitStage.h"

#include "content/cast/PlayerTemplate.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/StageParts.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "player/controller/CharactersCheckingUnlock.h"
#include "world/staff/BackpackController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kCleanRadius = 0.8f;
constexpr int kBackpackItems = 3;
constexpr int kScreenOrder = 15;  // over the stick's canvas
const Vec3 kBackpackAt{0, 1.15f, -0.45f};

engine::World& World() {
    return *engine::World::Current();
}

void BuildGround(engine::Scene& scene, float size) {
    stage::AddSun(scene);
    if (const engine::Blueprint* lawn = engine::BlueprintLibrary::Load("Props/Outdoors/Lawn"))
        World()
            .Instantiate(*lawn, Vec3(0, -0.08f, 0), engine::Quat(1, 0, 0, 0))
            ->transform()
            .SetLocalScale(Vec3(size / 10, 1, size / 10));
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    // The box is one metre thick and centred at y = -0.5, so its top lies exactly at y = 0. With
    // size 60 it reaches from -30 to 30 on x and z. It is made whether or not the lawn blueprint
    // loads, so the floor does not depend on the visible grass.
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->SetSize({size, 1, size});
    floor->SetCenter({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.5f, 0}, {size / 2, 1, size / 2});
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

GameObject* BuildPlayer(engine::Scene& scene, engine::VariableJoystick* stick, Vec3 start) {
    GameObject* player = stage::AddPadWalker(scene, stick, start, "Manager");
    stage::AddTriggerSphere(*player, "CleanReach", "PlayerClean", kCleanRadius);
    // A child of the player, so the bag moves and turns with the body; its position is local to
    // the player.
    GameObject* back = World().CreateGameObject("Backpack", &player->transform());
    back->transform().SetLocalPosition(kBackpackAt);
    back->AddComponent<BackpackController>()->SetMaxAmount(kBackpackItems);
    // Switched on last, when the cleaning reach and the backpack with its limit are already
    // attached.
    player->SetActive(true);
    return player;
}

}  // namespace

KitStage BuildKitStage(engine::Scene& scene, const KitStageOptions& options) {
    // Calling an empty std::function throws, so a scene that gives no seed is skipped here.
    if (options.seedFirstRun) options.seedFirstRun();
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    World().CreateGameObject("Pool", nullptr, &scene)->AddComponent<ObjectPool>();
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    BuildGround(scene, options.floorSize);

    KitStage stage;
    stage.screen = screen::Canvas("KitScreen", scene, kScreenOrder);
    stage.player = BuildPlayer(scene, PlayerTemplate::BuildStick(scene), options.playerStart);
    stage::AddFollowCamera(scene, *stage.player, options.cameraOffset);
    return stage;
}

}  // namespace content
