/*
 * Builds, in one function, a scene in which guests can be served from arrival to leaving. Holders
 * and shared services come first, then the ground, desk and room, then the spawner that feeds the
 * desk's queue, the player with its camera, and last the navigation and the quest button. Parts
 * are joined as they are built, by a child found by name, a pointer or a tag, so a part has to
 * exist before the one that looks it up.
 */
#include "content/showcase/GuestRoadScene.h"

#include "content/cast/SpeciesBook.h"
#include "content/meta/DailyQuestScreens.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"
#include "content/props/FrontDesk.h"
#include "content/props/GuestRoom.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/ShowcaseGround.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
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
#include "screens/dailyquest/DailyQuestPopup.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCCustomer.h"
#include "world/money/MoneyManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFloor = 40;  // metres across
const Vec3 kDesk{0, 0, 0};
const Vec3 kSpawner{0, 0, -10};
const Vec3 kExit{-9, 0, -12};
const Vec3 kRoom{8, 0, -1};
const Vec3 kPlayerStart{3, 0.05f, 4};
// Measured from kRoom this is (-3, 4.5) in x and z; as the room has a half turn about y, that is
// (3, -4.5) in the room's own axes. Moving or turning the room means working this point out again.
const Vec3 kRoomView{5, 0, 3.5};  // outside the room's door, clear of its bed and its cash
// The player has to come closer to clean than to draw money in: 0.8 against 1.2.
constexpr float kMagnetRadius = 1.2f;
constexpr float kCleanRadius = 0.8f;

// Dereferences the current world without a check, so call it only while a world exists, as during
// a scene build.
engine::World& World() {
    return *engine::World::Current();
}

void BuildFloor(engine::Scene& scene) {
    // 40 * 0.6 makes the yard 24 by 24. Centred at z -2 it reaches from z -14 to 10, which takes
    // in the exit at z -12 and the player's start at z 4.
    BuildShowcaseGround(scene, {.mesh = "guest-road-lawn",
                                .floor = kFloor,
                                .yard = {kFloor * 0.6f, kFloor * 0.6f},
                                .yardCentre = {0, 0, -2}});
}

// The day's quests count what happens on the road (check-ins at the desk, cleaned rooms);
// "DailyQuests" in the top corner shows them.
void BuildQuestCorner(engine::Scene& scene) {
    // The services every button and dialog uses: click sound and vibration.
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    BuildDailyQuestSystem(scene);
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();
    GameObject* corner = screen::Canvas("QuestCorner", scene, 20);
    // The theme button gets an empty callback; the click is handled by the UIButton added to the
    // same object.
    theme::Button("DailyQuests", &corner->transform(), {1, 1}, {-30, -40}, {300, 120},
                  theme::ButtonKind::Primary, "Quests", [] {})
        ->gameObject()
        .AddComponent<UIButton>()
        ->SetUpEvent(
            [] {
                // The popup host is looked up at each click and not captured, so a click with no
                // host present does nothing.
                if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
                    popups->ShowPopup<DailyQuestPopup>();
            },
            true);
}

// The scene manager calls this to fill the scene. The desk must come before the spawner, which
// searches it for a queue, and the player before the camera that follows it.
void BuildGuestRoad(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("InnServices", nullptr, &scene);
    services->AddComponent<ObjectPool>();
    services->AddComponent<MoneyManager>()->moneyCurrencyBlueprint =
        engine::BlueprintLibrary::Load("Props/Cash/Bill");

    stage::AddSun(scene);
    BuildFloor(scene);

    GameObject* desk = World().CreateGameObject("FrontDesk", nullptr, &scene);
    desk->transform().SetPosition(kDesk);
    BuildFrontDesk(*desk);

    // The room is turned about, its doorway toward the desk.
    GameObject* room = World().CreateGameObject("GuestRoom", nullptr, &scene);
    room->transform().SetPosition(kRoom);
    room->transform().SetEulerAngles({0, 180, 0});
    BuildGuestRoom(*room, {});

    GameObject* spawner = World().CreateGameObject("LobbySpawner", nullptr, &scene);
    spawner->transform().SetPosition(kSpawner);
    auto* spawn = spawner->AddComponent<SpawnNPCCustomer>();
    spawn->isPassCondition = true;
    // Without a child named Lineup_0 the spawner's lineupController is left as it was. The name
    // must match what BuildFrontDesk makes.
    if (engine::Transform* line = desk->transform().Find("Lineup_0"))
        spawn->lineupController = line->gameObject().GetComponent<NPCLineupController>();
    // An id with no blueprint is skipped, so the pool can hold fewer than three guests.
    for (const char* id : {"Customer_1", "Customer_2", "Customer_3"})
        if (const engine::Blueprint* guest = engine::BlueprintLibrary::Load(std::string("Customers/") + id))
            spawn->customerPool.push_back(guest);

    // A place to stand and watch the room from, for walking there by name.
    World().CreateGameObject("RoomView", nullptr, &scene)->transform().SetPosition(kRoomView);

    GameObject* exit = World().CreateGameObject("Exit", nullptr, &scene);
    // The exit is not handed to the spawner, so its tag and name are what other code can find it
    // by.
    exit->SetTag("Exit");
    exit->transform().SetPosition(kExit);

    GameObject* player = stage::AddRoadWalker(scene, kPlayerStart, kMagnetRadius, kCleanRadius);
    // An offset of 21 up and 15 back puts the camera about 26 metres from the player, on a line
    // that drops at about 54 degrees.
    stage::AddFollowCamera(scene, *player, {0, 21, -15});

    // Added after the ground, desk and room, so they are already in the scene whenever the baker
    // runs.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
    BuildQuestCorner(scene);
}

}  // namespace

void RegisterGuestRoadScene() {
    // The templates are registered before the scene is, so they are in place before a build can
    // need them.
    RegisterDailyQuestTemplates();
    engine::SceneManager::Register(kGuestRoadScene, BuildGuestRoad);
}

}  // namespace content
