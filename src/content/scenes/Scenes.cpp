/*
 * Builds the loading scene and the inn's game scene, and registers what they need.
 * RegisterGameScenes comes first: it fills the plan's table of builders and the templates, then
 * gives the scene manager the two build functions. The loading scene makes the long-lived services
 * with its screen. The game scene then builds the plan, which calls back into the builders
 * registered here, and goes on to the player, the HUD and the side systems. Its steps pass their
 * results on, so their order matters.
 */
#include "content/scenes/Scenes.h"

#include <array>

#include "content/boosters/BoosterContent.h"
#include "content/cast/PlayerTemplate.h"
#include "content/meta/DailyQuestScreens.h"
#include "content/meta/FundScreens.h"
#include "content/meta/ShopScreens.h"
#include "content/models/MeshBuilder.h"
#include "content/progression/InnAreas.h"
#include "content/progression/RoomSlots.h"
#include "content/props/PropKit.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/InnLayout.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/SideRoomRows.h"
#include "content/scenes/StaffRows.h"
#include "content/sidegames/SideGames.h"
#include "content/sidegames/SidegameScenes.h"
#include "content/theme/ArtWarmUp.h"
#include "content/theme/ThemeSprites.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Model.h"
#include "core/save/GameDataController.h"
#include "core/services/Launch.h"
#include "core/services/LoadingPresenter.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "core/ui/SaveFailureNotice.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/camera/MissionDirectionController.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/offline/OfflineEarningOpener.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnMonsterCustomer.h"
#include "world/money/MoneyManager.h"
#include "world/progression/EntireAreaManager.h"
#include "world/progression/IncomeManager.h"
#include "world/progression/MonsterUnlockController.h"
#include "world/rooms/SlotMachineManagerController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kFrontDesk = "FrontDesk";  // the desk's id in the plan

// Needs a current world; the build functions and row builders below all rely on one.
engine::World& World() {
    return *engine::World::Current();
}

// The position of a named row of the plan, or the origin.
Vec3 PlanPoint(const std::vector<GameObject*>& areas, const char* name) {
    // Areas are searched in plan order and the first match wins. With no such row, or no areas at
    // all, the result is the world's origin.
    for (GameObject* area : areas)
        if (engine::Transform* found = area->transform().Find(name)) return found->position();
    return Vec3(0);
}

// The arrow on the ground round the player that the tutorial points with: it turns about
// the player, its tip out in front.
GameObject* BuildDirectionArrow(GameObject& player) {
    GameObject* arrow = World().CreateGameObject("DirectionArrow", &player.transform());
    // Lifted a little so that the flat arrow does not sink into the floor.
    arrow->transform().SetLocalPosition({0, 0.12f, 0});
    // A cone of three segments makes a triangular head. It is laid over by 90 degrees about x,
    // which turns its upward axis to +z, and set 1.7 out, so turning the arrow object swings the
    // head round the player.
    const engine::MeshPtr mesh = SharedModel("Tutorial/DirectionArrow", [](MeshBuilder& b) {
        b.Add(Cone{.radius = 0.42f, .height = 0.75f, .bevel = 0.03f, .segments = 3}, Paint::Sunflower,
              {.position = {0, 0, 1.7f}, .rotation = {90, 0, 0}});
    });
    arrow->AddComponent<engine::MeshRenderer>(mesh, PaintedMaterial());
    // Starts hidden; the object is handed to the MissionDirectionController of the player.
    arrow->SetActive(false);
    return arrow;
}

// The services that live from the first scene to the end of the run.
void BuildServices(engine::Scene& scene) {
    GameObject* sound = World().CreateGameObject("SoundController", nullptr, &scene);
    sound->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();

    BuildAdStandIn(scene);
}

void BuildLoading(engine::Scene& scene) {
    // The game scene does not make these services itself, so the loading scene has to come before
    // it.
    BuildServices(scene);
    GameObject* cameraObject = World().CreateGameObject("Loading Camera", nullptr, &scene);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::Hex(0x9ED8F0);

    // Order 100 puts the screen over the popups (50) and the tutorial (60).
    GameObject* ui = screen::Canvas("LoadingScreen", scene, 100);
    engine::Image* sky =
        screen::Panel("Sky", &ui->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color::Hex(0x9ED8F0));
    // Without a sprite and with the simple type the panel is a plain sheet of colour, the same as
    // the camera's background.
    sky->sprite = nullptr;
    sky->type = engine::Image::Type::Simple;
    screen::Label("Title", &ui->transform(), {0.5f, 0.5f}, {0, 380}, {1000, 260}, "Sunvale", 150);
    screen::Label("Tagline", &ui->transform(), {0.5f, 0.5f}, {0, 200}, {1000, 120},
                  "an inn for every creature", 52, Color::Hex(0x4A3A6B), false);
    engine::Image* track =
        screen::Panel("Track", &ui->transform(), {0.5f, 0.5f}, {0, -300}, {760, 90}, Color::Hex(0xFFF6E4));
    // The bar is 24 smaller than its track both ways, 736 by 66 in 760 by 90, which leaves a rim
    // of 12 on each side.
    engine::Image* fill =
        screen::Panel("Fill", &track->transform(), {0, 0.5f}, {12, 0}, {736, 66}, Color::Hex(0x4CC38A));
    // A horizontally filled image grows by its fill amount and not by its width; it starts empty,
    // and the presenter receives it as its progress bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    engine::Text* icon =
        screen::Label("Icon", &track->transform(), {0.5f, 0.5f}, {-150, 90}, {120, 120}, "🏨", 90);
    screen::Label("Hint", &ui->transform(), {0.5f, 0.5f}, {0, -430}, {900, 90}, "Opening the doors...", 44,
                  Color::Hex(0x4A3A6B), false);
    auto* presenter = ui->AddComponent<LoadingPresenter>();
    presenter->loadingProgress = fill;
    presenter->icon = &icon->gameObject();
}

// Builds the whole inn. A missing plan, player or HUD part does not stop it: the steps that need
// one check for it or receive null.
void BuildPrototype(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("GameServices", nullptr, &scene);
    services->AddComponent<GameManagerController>();
    services->AddComponent<ObjectPool>();
    services->AddComponent<AutoChangeGraphics>();
    services->AddComponent<PushNotifyLocal>();
    services->AddComponent<SendNotifyLocal>();
    services->AddComponent<MonsterUnlockController>();
    services->AddComponent<IncomeManager>();

    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();

    MeshBuilder lawn("lawn");
    // The slab is 0.4 thick and set 0.3 down, so its top lies at -0.1, just under the floors at 0,
    // and the two surfaces do not flicker through each other. It gets no navigation source here;
    // walkable ground comes from rows of the plan.
    lawn.Add(RoundedBox{.size = {160, 0.4f, 160}, .radius = 0.1f}, Paint::Lawn, {.position = {0, -0.3f, 0}});
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    auto* renderer =
        ground->AddComponent<engine::MeshRenderer>(lawn.Build(), std::make_shared<engine::Material>());
    renderer->isStatic = true;

    // The areas, their toilets and what reacts to the player's level.
    services->AddComponent<SlotMachineManagerController>();
    services->AddComponent<EntireAreaManager>();
    BuildLevelMaterials(scene);
    BuildLevelBubble(scene);
    // When the plan cannot be read, Build logs why and returns no areas; the desk then stays null
    // and the player starts at the origin.
    const InnPlan plan = InnLayout::Load();
    const std::vector<GameObject*> areas = InnLayout::Build(scene, plan);
    BuildAreas(plan, areas);
    // The desk is looked up now but handed over further down, once the HUD with its tutorial
    // exists. If several areas had one, the last would be taken.
    GameObject* desk = nullptr;
    for (GameObject* area : areas)
        if (engine::Transform* found = area->transform().Find(kFrontDesk)) desk = &found->gameObject();
    // The player stands where the plan says, with the stick, the cameras and the arrow.
    engine::VariableJoystick* stick = PlayerTemplate::BuildStick(scene);
    const Vec3 start = PlanPoint(areas, "PlayerStart");
    // The spawn can come back null, so the cameras and the arrow are made on condition.
    MainCharactersStateManager* player = PlayerTemplate::Spawn(scene, start, stick);
    if (player) BuildGameCameras(scene, player->gameObject());
    const HudParts hud = BuildHud(scene);
    // The arrow joins both sides: the controller sits on the player, and the tutorial holds a
    // pointer to it. Hence both must have been built by this point.
    if (player && hud.tutorial) {
        auto* direction = player->gameObject().AddComponent<MissionDirectionController>();
        direction->missionDirection = BuildDirectionArrow(player->gameObject());
        hud.tutorial->missionDirectionController = direction;
    }
    if (hud.deskTutorial) hud.deskTutorial->frontDesk = desk;
    if (hud.money) hud.money->moneyCurrencyBlueprint = engine::BlueprintLibrary::Load("Props/Cash/Bill");
    // Order 50 keeps popups over the HUD (20) and under the tutorial (60), whose hints can then
    // point at buttons inside a popup.
    auto* popupCanvas = screen::Canvas("PopupUI", scene, 50);
    popupCanvas->AddComponent<UI::Presenter::Base::PopupUI>();
    popupCanvas->AddComponent<UI::Presenter::Base::SaveFailureNotice>();
    if (hud.hud) AddSidegamesToInn(scene, *hud.hud, start);
    BuildSideGames(scene, hud.hud);
    BuildDailyQuestSystem(scene);
    World().CreateGameObject("OfflineEarning", nullptr, &scene)->AddComponent<OfflineEarningOpener>();
    // Nothing is baked at this point; the baker does it in its Start, when the sources made by all
    // the steps here are in place.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
    BuildBoosters(scene, player);
    BuildArtWarmUp(scene);
}

}  // namespace

// The lobby draws its guests from the kinds the player owns (levels, the VIP booster and
// finished puzzle pictures bring more); these stand in only while no save holder answers.
constexpr std::array kFirstGuests{"Customer_1", "Customer_2", "Customer_3"};

// Rows of the plan that the game's objects stand on.
void RegisterPlanBuilders() {
    // Makes a builder that places one blueprint at the row. It keeps the bare pointer to the path,
    // so the path must outlive the table, as a string literal does.
    auto place = [](const char* path) {
        return [path](GameObject& parent, const LayoutRow& row) {
            const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
            if (!blueprint) return;
            GameObject* made = World().Instantiate(*blueprint, &parent.transform());
            // The name comes from the row, and later lookups go by name: the desk's row must have
            // the id "FrontDesk" to be found by the spawner and by the scene.
            made->SetName(row.id);
            made->transform().SetPosition(row.at);
            made->transform().SetEulerAngles({0, row.turn, 0});
        };
    };
    // The row's turn becomes the way the room faces, and its position is already in world space.
    InnLayout::SetBuilder("Room", [](GameObject& parent, const LayoutRow& row) {
        AddRoomSlot(&parent, {.id = row.id, .position = row.at, .facing = row.turn});
    });
    InnLayout::SetBuilder("Desk", place("Props/FrontDesk"));
    // A lobby spawner feeds the line of the desk built before it in the plan.
    InnLayout::SetBuilder("Spawner", [](GameObject& parent, const LayoutRow& row) {
        // The parent is the area's own object, since neither desks nor spawners count as contents;
        // that makes the desk reachable by the path below. A spawner placed before its desk in the
        // plan, or in another area, would find no line.
        GameObject* spawner = World().CreateGameObject(row.id, &parent.transform());
        spawner->transform().SetPosition(row.at);
        auto* spawn = spawner->AddComponent<SpawnMonsterCustomer>();
        spawn->conditionId = "Room_1";
        spawn->conditionLevel = 1;
        // The scene is still being built, so the desk is looked for among the area's rows.
        if (engine::Transform* line = parent.transform().Find(std::string(kFrontDesk) + "/Lineup_0"))
            spawn->lineupController = line->gameObject().GetComponent<NPCLineupController>();
        // Each id is loaded as "Customers/Customer_1" and so on; one that does not load is left
        // out, so the pool can be shorter than the list.
        for (const char* id : kFirstGuests)
            if (const engine::Blueprint* guest =
                    engine::BlueprintLibrary::Load(std::string("Customers/") + id))
                spawn->customerPool.push_back(guest);
    });
    // Where the player starts: a marker the scene looks up once the plan is built.
    InnLayout::SetBuilder("Player", [](GameObject& parent, const LayoutRow& row) {
        // The name is fixed and the row's id is ignored, because the scene asks for "PlayerStart".
        // The row's turn is not used.
        World().CreateGameObject("PlayerStart", &parent.transform())->transform().SetPosition(row.at);
    });
    InnLayout::SetBuilder("Exit", [](GameObject& parent, const LayoutRow& row) {
        GameObject* exit = World().CreateGameObject(row.id, &parent.transform());
        // The tag is the same for all exits while the name follows the row, so several exits can
        // stand in one plan.
        exit->SetTag("Exit");
        exit->transform().SetPosition(row.at);
    });
    RegisterStaffRows();
    RegisterSideRoomRows();
}

// Call this before either scene is loaded. Building the inn without the plan's builders would skip
// the rows of those kinds with a warning each. It may run again for the rows set here, since
// SetBuilder replaces the earlier entry.
void RegisterGameScenes() {
    RegisterPlanBuilders();
    RegisterAreaTemplates();
    RegisterAreaBuilders();
    RegisterDailyQuestTemplates();
    RegisterFundTemplates();
    RegisterShopTemplates();
    // Hands over the function without calling it; nothing of the scene is made here.
    engine::SceneManager::Register(Model::SCENE_LOADING, BuildLoading);
    engine::SceneManager::Register(Model::SCENE_PROTOTYPE, BuildPrototype);
}

}  // namespace content
