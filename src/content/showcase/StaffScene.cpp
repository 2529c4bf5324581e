/*
 * Builds a playable inn lobby around a seeded save. The registered builder first writes starting
 * prefs if none are stored, then creates the data holders and services, and after them the sun,
 * ground, lobby, slots, player, HUD and popup canvas. The lobby hands its desk back so that the
 * receptionist's home can be read from the built model. Slots, pads and spawner are tied to the
 * save by string ids such as "Room_1", so an id changed in one place has to change in the others.
 * The navigation baker comes last, when the things to walk on and around exist.
 */
#include "content/showcase/StaffScene.h"

#include "content/showcase/ShowcaseGround.h"

#include "content/cast/PlayerTemplate.h"
#include "content/models/MeshBuilder.h"
#include "content/progression/RoomSlots.h"
#include "content/progression/StaffSlots.h"
#include "content/props/FrontDesk.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StaffRows.h"
#include "content/showcase/StageParts.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/save/LocalDataKey.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "player/controller/MainCharactersStateManager.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCCustomer.h"
#include "world/money/MoneyManager.h"
#include "world/rooms/SlotMachineManagerController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;

// Room_1 and the toilets are built; Room_2 at level 2 and Room_3 open what the staff
// pads wait for. The tutorial stands at its staff step, so the hand leads to the first
// staff pad and then to the storage.
constexpr const char* kSeededSave =
    R"({"allObjects":{)"
    R"("Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0},)"
    R"("Room_2":{"id":"Room_2","level":2,"isBroken":false,"filledCurrency":0},)"
    R"("Room_3":{"id":"Room_3","level":1,"isBroken":false,"filledCurrency":0},)"
    R"("WC_1":{"id":"WC_1","level":1,"isBroken":false,"filledCurrency":0}}})";
// Kept as text because SeedFirstRun stores it with SetString, like the tutorial step below.
constexpr const char* kSeededMoney = "2800";
constexpr const char* kTutorialAtStaffStep = "7";
constexpr float kFloor = 36;  // metres across

const Vec3 kDesk{-9, 0, -3};
const Vec3 kSpawner{-1.5f, 0, -13};
const Vec3 kExit{0, 0, -15};
const Vec3 kRoom{-3, 0, 6};
const Vec3 kToilets{8, 0, 6.5f};
const Vec3 kStorage{8, 0, -5};
const Vec3 kPlayerStart{0, 0, -5};
// Places to stand and watch from, for walking there by name.
const Vec3 kRoomView{1.5f, 0, 0};
const Vec3 kToiletView{7, 0, 1.5f};

// Needs a current world: the pointer is dereferenced unchecked, so call it only while a scene is
// being built or running.
engine::World& World() {
    return *engine::World::Current();
}

// The object save alone decides whether this is a first run. If that key exists, money and
// tutorial step are left alone too, so progress survives a restart; changes to the seeds show up
// only once the key is gone.
void SeedFirstRun() {
    if (engine::PlayerPrefs::HasKey(Keys::ALL_OBJECT_SAVE_DATA)) return;
    engine::PlayerPrefs::Transaction transaction;
    engine::PlayerPrefs::SetString(Keys::ALL_OBJECT_SAVE_DATA, kSeededSave);
    engine::PlayerPrefs::SetString(Keys::MONEY_KEY, kSeededMoney);
    engine::PlayerPrefs::SetString(Keys::TUTORIAL_SAVE, kTutorialAtStaffStep);
}

// With a 36 metre floor the yard comes out as 27 by 28.8, so changing kFloor scales both together.
void BuildGround(engine::Scene& scene) {
    BuildShowcaseGround(scene, {.mesh = "staff-scene-lawn",
                                .floor = kFloor,
                                .yard = {kFloor * 0.75f, kFloor * 0.8f},
                                .yardCentre = {0, 0, -1}});
}

// Returns the desk with its parts already built, because BuildStaffScene looks up a child of it.
GameObject* BuildLobby(engine::Scene& scene) {
    GameObject* desk = World().CreateGameObject("FrontDesk", nullptr, &scene);
    desk->transform().SetPosition(kDesk);
    desk->transform().SetEulerAngles({0, -90, 0});
    BuildFrontDesk(*desk);
    GameObject* spawner = World().CreateGameObject("LobbySpawner", nullptr, &scene);
    spawner->transform().SetPosition(kSpawner);
    auto* spawn = spawner->AddComponent<SpawnNPCCustomer>();
    spawn->conditionId = "Room_1";
    spawn->conditionLevel = 1;
    // Has to follow BuildFrontDesk: a newly created desk has no children to find. Without a
    // "Lineup_0" the spawner's lineupController is left unassigned.
    if (engine::Transform* line = desk->transform().Find("Lineup_0"))
        spawn->lineupController = line->gameObject().GetComponent<NPCLineupController>();
    // A guest whose blueprint does not load is skipped, so the pool can hold from none to three
    // entries.
    for (const char* id : {"Customer_1", "Customer_2", "Customer_3"})
        if (const engine::Blueprint* guest = engine::BlueprintLibrary::Load(std::string("Customers/") + id))
            spawn->customerPool.push_back(guest);
    GameObject* exit = World().CreateGameObject("Exit", nullptr, &scene);
    exit->SetTag("Exit");
    exit->transform().SetPosition(kExit);
    return desk;
}

void BuildStaffScene(engine::Scene& scene) {
    // Runs before GameDataController and the other components are added, so the seeded prefs are
    // already there for whatever reads them.
    SeedFirstRun();
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("InnServices", nullptr, &scene);
    services->AddComponent<ObjectPool>();
    services->AddComponent<SlotMachineManagerController>();
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();

    stage::AddSun(scene);
    BuildGround(scene);

    GameObject* desk = BuildLobby(scene);
    GameObject* slots = World().CreateGameObject("Slots", nullptr, &scene);
    // Room_1 is the one guest room that gets a slot here. Room_2 and Room_3 exist just as entries
    // in the seeded save, enough for conditions that ask about them.
    AddRoomSlot(slots, {.id = "Room_1", .position = kRoom});
    AddSideRoomSlot(slots, {.id = "WC_1", .room = "Props/Toilets/Block", .position = kToilets});
    AddSideRoomSlot(slots, {.id = "Storage_1", .room = kStorageTemplate, .icon = "📦", .position = kStorage});
    // Fallback home if the desk has no "Receptionist" child: (-9, 0, -3) moved by -1.2 in x gives
    // (-10.2, 0, -3). Otherwise the child's own position wins, which already includes the desk's
    // place and turn.
    Vec3 deskHome = kDesk + Vec3(-1.2f, 0, 0);
    if (engine::Transform* behind = desk->transform().Find("Receptionist")) deskHome = behind->position();
    AddStaffSlot(slots,
                 {.id = "NPC_2", .variant = "Receptionist", .pad = {-4.5f, 0, -7.5f}, .home = deskHome});
    AddStaffSlot(slots, {.id = "NPC_1", .variant = "Attendant", .pad = {1, 0, -7.5f}, .home = {-7, 0, 1}});
    AddStaffSlot(slots, {.id = "NPC_4", .variant = "Supplier", .pad = {4.5f, 0, -8}, .home = {4, 0, -1}});
    World().CreateGameObject("RoomView", nullptr, &scene)->transform().SetPosition(kRoomView);
    World().CreateGameObject("ToiletView", nullptr, &scene)->transform().SetPosition(kToiletView);

    stage::AddInnkeeper(scene, kPlayerStart);
    const HudParts hud = BuildHud(scene);
    if (hud.money) hud.money->moneyCurrencyBlueprint = engine::BlueprintLibrary::Load("Props/Cash/Bill");
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();
    // Added after the ground, desk and slots, so they are in the scene by the time the baker
    // wakes. New obstacles belong above this line.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

// Passes on the builder alone; the prefs are seeded when that builder runs.
void RegisterStaffScene() {
    engine::SceneManager::Register(kStaffScene, BuildStaffScene);
}

}  // namespace content
