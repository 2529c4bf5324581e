/*
 * Registers a scene builder that assembles a small playable level in one pass. It creates the data
 * holders and shared services first, then light and ground, the toilet block, the storage and the
 * exit point, then the player with its camera, and the navigation baker last. The parts are not
 * wired to each other here; apart from the player, which is handed to the camera, they share
 * nothing but the scene and their fixed places on the floor.
 */
#include "content/showcase/ToiletScene.h"

#include "content/cast/SpeciesBook.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"
#include "content/props/Storage.h"
#include "content/props/ToiletBlock.h"
#include "content/scenes/NavBaker.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/ShowcaseGround.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeSprites.h"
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
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VariableJoystick.h"
#include "world/money/MoneyManager.h"
#include "world/rooms/SlotMachineManagerController.h"
#include "world/staff/BackpackController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFloor = 40;  // metres across
const Vec3 kToilets{0, 0, 2};
const Vec3 kStorage{-1, 0, -6};
const Vec3 kExit{-9, 0, -12};
const Vec3 kPlayerStart{3, 0.05f, -3};
// Local to the player, since the backpack is its child: 1.15 up and 0.45 toward the player's own
// minus z.
const Vec3 kBackpackAt{0, 1.15f, -0.45f};
constexpr int kBackpackItems = 3;
constexpr float kMagnetRadius = 1.2f;
constexpr float kCleanRadius = 0.8f;

// Dereferences the current world without a test, so it may be called only while a world exists, as
// it does during a scene build.
engine::World& World() {
    return *engine::World::Current();
}

void BuildFloor(engine::Scene& scene) {
    // The yard measures 0.6 * 40 = 24 each way. Its centre is shifted by 2 toward minus z, the
    // side where the storage (z -6) and the exit (z -12) lie.
    BuildShowcaseGround(scene, {.mesh = "toilet-scene-lawn",
                                .floor = kFloor,
                                .yard = {kFloor * 0.6f, kFloor * 0.6f},
                                .yardCentre = {0, 0, -2}});
}

// Parenting the backpack to the walker is what makes it travel with the player. The player is
// returned because the follow camera needs it.
GameObject* BuildPlayer(engine::Scene& scene) {
    GameObject* player = stage::AddRoadWalker(scene, kPlayerStart, kMagnetRadius, kCleanRadius);
    GameObject* back = World().CreateGameObject("Backpack", &player->transform());
    back->transform().SetLocalPosition(kBackpackAt);
    back->AddComponent<BackpackController>()->SetMaxAmount(kBackpackItems);
    return player;
}

void BuildToilets(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("InnServices", nullptr, &scene);
    services->AddComponent<ObjectPool>();
    // The bill is looked up while the scene is being built, so its blueprint has to be registered
    // by then.
    services->AddComponent<MoneyManager>()->moneyCurrencyBlueprint =
        engine::BlueprintLibrary::Load("Props/Cash/Bill");
    services->AddComponent<SlotMachineManagerController>();
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();

    stage::AddSun(scene);
    BuildFloor(scene);

    GameObject* block = World().CreateGameObject("WC", nullptr, &scene);
    block->transform().SetPosition(kToilets);
    BuildToiletBlock(*block, {});
    GameObject* storage = World().CreateGameObject("Storage", nullptr, &scene);
    storage->transform().SetPosition(kStorage);
    BuildStorage(*storage);

    GameObject* exit = World().CreateGameObject("Exit", nullptr, &scene);
    // The exit is a bare point with a tag and a position. It gets no mesh or collider here, so it
    // neither shows nor blocks the way.
    exit->SetTag("Exit");
    exit->transform().SetPosition(kExit);

    GameObject* player = BuildPlayer(scene);
    stage::AddFollowCamera(scene, *player, {0, 21, -15});

    // Added last, when the ground, the toilet block and the storage already stand in the scene.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

// Hands over the builder itself without running it; nothing is created until the scene is started
// by its name.
void RegisterToiletScene() {
    engine::SceneManager::Register(kToiletScene, BuildToilets);
}

}  // namespace content
