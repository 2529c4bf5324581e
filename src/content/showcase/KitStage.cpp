#include "content/showcase/KitStage.h"

#include "content/cast/PlayerTemplate.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/ShowcaseDrivers.h"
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

constexpr float kSensorRadius = 0.5f;
constexpr float kCleanRadius = 0.8f;
constexpr int kBackpackItems = 3;
constexpr int kScreenOrder = 15;  // over the stick's canvas
const Vec3 kBackpackAt{0, 1.15f, -0.45f};

engine::World& World() {
    return *engine::World::Current();
}

// Bakes the floor once every source of the scene is awake, before anybody walks.
class KitNavBaker : public engine::Component {
  public:
    int ExecutionOrder() const override { return -10; }
    void Start() override {
        if (engine::NavigationWorld* navigation = engine::NavigationWorld::Current()) navigation->Bake();
    }
};

void BuildGround(engine::Scene& scene, float size) {
    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();
    if (const engine::Blueprint* lawn = engine::BlueprintLibrary::Load("Props/Outdoors/Lawn"))
        World()
            .Instantiate(*lawn, Vec3(0, -0.08f, 0), engine::Quat(1, 0, 0, 0))
            ->transform()
            .SetLocalScale(Vec3(size / 10, 1, size / 10));
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->SetSize({size, 1, size});
    floor->SetCenter({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.5f, 0}, {size / 2, 1, size / 2});
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<KitNavBaker>();
}

GameObject* BuildPlayer(engine::Scene& scene, engine::VariableJoystick* stick, Vec3 start) {
    GameObject* player = World().CreateGameObject("Player", nullptr, &scene);
    player->SetActive(false);
    player->SetTag("Manager");
    player->transform().SetPosition(start);
    if (const engine::Blueprint* body = engine::BlueprintLibrary::Load("Skin/Skin_1"))
        World().Instantiate(*body, &player->transform());
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(2);
    controller->SetCenter({0, 1, 0});
    player->AddComponent<ShowcaseWalker>()->stick = stick;
    auto* sensor = player->AddComponent<engine::SphereCollider>();
    sensor->SetRadius(kSensorRadius);
    sensor->SetCenter({0, 0.5f, 0});
    sensor->SetIsTrigger(true);
    player->AddComponent<CharactersCheckingUnlock>();

    GameObject* reach = World().CreateGameObject("CleanReach", &player->transform());
    reach->SetTag("PlayerClean");
    reach->transform().SetLocalPosition({0, 1, 0});
    auto* reachShape = reach->AddComponent<engine::SphereCollider>();
    reachShape->SetRadius(kCleanRadius);
    reachShape->SetIsTrigger(true);
    GameObject* back = World().CreateGameObject("Backpack", &player->transform());
    back->transform().SetLocalPosition(kBackpackAt);
    back->AddComponent<BackpackController>()->SetMaxAmount(kBackpackItems);
    player->SetActive(true);
    return player;
}

void BuildCamera(engine::Scene& scene, GameObject& player, Vec3 offset) {
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = 40;
    cameraObject->AddComponent<engine::CameraBrain>();
    GameObject* follow = World().CreateGameObject("Follow Camera", nullptr, &scene);
    auto* vcam = follow->AddComponent<engine::VirtualCamera>();
    vcam->follow = &player;
    vcam->followOffset = offset;
    vcam->followDamping = Vec3(0.3f);
    vcam->lookAt = &player;
    vcam->lens.fieldOfView = 40;
}

}  // namespace

KitStage BuildKitStage(engine::Scene& scene, const KitStageOptions& options) {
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
    BuildCamera(scene, *stage.player, options.cameraOffset);
    return stage;
}

}  // namespace content
