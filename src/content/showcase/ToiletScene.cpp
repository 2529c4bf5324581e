#include "content/showcase/ToiletScene.h"

#include "content/cast/SpeciesBook.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"
#include "content/props/Storage.h"
#include "content/props/ToiletBlock.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/ShowcaseGround.h"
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
const Vec3 kBackpackAt{0, 1.15f, -0.45f};
constexpr int kBackpackItems = 3;
constexpr float kMagnetRadius = 1.2f;
constexpr float kCleanRadius = 0.8f;

engine::World& World() {
    return *engine::World::Current();
}

// Bakes the floor once every source of the scene is awake, before anybody walks.
class ToiletNavBaker : public engine::Component {
  public:
    int ExecutionOrder() const override { return -10; }
    void Start() override {
        if (engine::NavigationWorld* navigation = engine::NavigationWorld::Current()) navigation->Bake();
    }
};

void BuildFloor(engine::Scene& scene) {
    BuildShowcaseGround(scene, {.mesh = "toilet-scene-lawn",
                                .floor = kFloor,
                                .yard = {kFloor * 0.6f, kFloor * 0.6f},
                                .yardCentre = {0, 0, -2}});
}

engine::VariableJoystick* BuildStick(engine::Scene& scene) {
    GameObject* screen = World().CreateGameObject("Screen", nullptr, &scene);
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::CanvasScaler>();
    GameObject* area = engine::CreateUiObject("StickArea", &screen->transform());
    engine::RectTransform::Of(*area).Place({0.5f, 0}, {0, 0}, {1080, 820});
    area->AddComponent<engine::Image>()->color = engine::Color::Hex(0xFFFFFF, 0);
    auto* stick = area->AddComponent<engine::VariableJoystick>();
    GameObject* ring = engine::CreateUiObject("Ring", &area->transform());
    engine::RectTransform::Of(*ring).Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* ringImage = ring->AddComponent<engine::Image>();
    ringImage->sprite = ThemeSprites::Ring();
    ringImage->color = engine::Color::Hex(0xFFFFFF, 0.8f);
    ringImage->raycastTarget = false;
    GameObject* knob = engine::CreateUiObject("Knob", &ring->transform());
    engine::RectTransform::Of(*knob).Place({0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->sprite = ThemeSprites::Disc();
    knobImage->raycastTarget = false;
    stick->background = &engine::RectTransform::Of(*ring);
    stick->handle = &engine::RectTransform::Of(*knob);
    stick->joystickType = engine::VariableJoystick::JoystickType::Floating;
    return stick;
}

GameObject* TriggerChild(GameObject& parent, const char* name, const char* tag, float radius) {
    GameObject* child = World().CreateGameObject(name, &parent.transform());
    child->SetTag(tag);
    child->transform().SetLocalPosition({0, 1, 0});
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return child;
}

GameObject* BuildPlayer(engine::Scene& scene) {
    const engine::Blueprint* body = engine::BlueprintLibrary::Load("Skin/" + SpeciesBook::Skins().front().id);
    GameObject* player = body ? World().Instantiate(*body, nullptr, &scene)
                              : World().CreateGameObject("Player", nullptr, &scene);
    player->SetTag("Manager");
    player->transform().SetPosition(kPlayerStart);
    player->transform().SetEulerAngles({0, 180, 0});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(2);
    controller->SetCenter({0, 1, 0});
    player->AddComponent<ShowcaseWalker>()->stick = BuildStick(scene);
    TriggerChild(*player, "Magnet", "Magnitude", kMagnetRadius);
    TriggerChild(*player, "CleanReach", "PlayerClean", kCleanRadius);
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
    services->AddComponent<MoneyManager>()->moneyCurrencyBlueprint =
        engine::BlueprintLibrary::Load("Props/Cash/Bill");
    services->AddComponent<SlotMachineManagerController>();
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();

    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();
    BuildFloor(scene);

    GameObject* block = World().CreateGameObject("WC", nullptr, &scene);
    block->transform().SetPosition(kToilets);
    BuildToiletBlock(*block, {});
    GameObject* storage = World().CreateGameObject("Storage", nullptr, &scene);
    storage->transform().SetPosition(kStorage);
    BuildStorage(*storage);

    GameObject* exit = World().CreateGameObject("Exit", nullptr, &scene);
    exit->SetTag("Exit");
    exit->transform().SetPosition(kExit);

    GameObject* player = BuildPlayer(scene);
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = 40;
    cameraObject->AddComponent<engine::CameraBrain>();
    GameObject* follow = World().CreateGameObject("Follow Camera", nullptr, &scene);
    auto* vcam = follow->AddComponent<engine::VirtualCamera>();
    vcam->follow = player;
    vcam->followOffset = {0, 21, -15};
    vcam->followDamping = Vec3(0.3f);
    vcam->lookAt = player;
    vcam->lens.fieldOfView = 40;

    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<ToiletNavBaker>();
}

}  // namespace

void RegisterToiletScene() {
    engine::SceneManager::Register(kToiletScene, BuildToilets);
}

}  // namespace content
