/*
 * Puts a playable map together from named templates. RegisterMapScene first stores a pay pad and a
 * blueprint for each plot under "Map/" names, then the scene builder, which looks those names up
 * again when the scene is built. The plot id ties the parts together: it names the blueprint, the
 * plot object, the pad position and, for Room_1, the record in the seeded save, so it has to be
 * spelled the same in all of them. MapManager receives the pad template and the list of plots, and
 * each plot blueprint carries its builder, its hidden finished look and its construction site.
 */
#include "content/showcase/MapScene.h"

#include <fmt/format.h>

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/Pieces.h"
#include "content/props/Pad.h"
#include "content/props/PropKit.h"
#include "content/props/models/Clutter.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Furniture.h"
#include "content/props/models/Scenery.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/KitStage.h"
#include "core/save/LocalDataKey.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/progression/mapbuilder/FillCurrencyController.h"
#include "world/progression/mapbuilder/FillCurrencyPresenter.h"
#include "world/progression/mapbuilder/MapBuilders.h"
#include "world/progression/mapbuilder/MapInformationObjects.h"
#include "world/progression/mapbuilder/MapManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;

constexpr const char* kPadTemplate = "Map/FillCurrency";
// The key and the id inside the record are both Room_1, matching the plot id used below; a plot
// renamed there has to be renamed here too.
constexpr const char* kSeededSave =
    R"({"allObjects":{"Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0}}})";
constexpr const char* kSeededMoney = "1500";
constexpr const char* kTutorialFinished = "18";
constexpr Vec2 kPadSize{2.4f, 2.4f};
constexpr float kSignScale = 0.008f;  // metres per canvas unit
// At 0.008 metres per unit the sign measures 2.4 by 1.2 metres, so it is exactly as wide as the
// pad tile.
constexpr Vec2 kSignCanvas{300, 150};
constexpr float kSiteWidth = 5;  // metres across the construction site model

engine::World& World() {
    return *engine::World::Current();
}

void SeedFirstRun() {
    // Only the map save is tested, and it decides for all three keys: a store that already holds a
    // map keeps its money and tutorial step as they are.
    if (engine::PlayerPrefs::HasKey(Keys::ALL_OBJECT_SAVE_DATA)) return;
    engine::PlayerPrefs::Transaction transaction;
    engine::PlayerPrefs::SetString(Keys::ALL_OBJECT_SAVE_DATA, kSeededSave);
    engine::PlayerPrefs::SetString(Keys::MONEY_KEY, kSeededMoney);
    engine::PlayerPrefs::SetString(Keys::TUTORIAL_SAVE, kTutorialFinished);
}

// Makes one outlined, centred line of text. The position counts in canvas units from the middle of
// the sign, with positive y toward its upper edge.
engine::Text* SignText(GameObject& canvas, const char* name, Vec2 position, Vec2 size, int fontSize) {
    GameObject* object = engine::CreateUiObject(name, &canvas.transform());
    engine::RectTransform::Of(*object).Place({0.5f, 0.5f}, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Palette::Color(Paint::Snow);
    label->outline = true;
    label->outlineColor = Palette::Color(Paint::Ink);
    return label;
}

// The pooled pad: the pay pad's tile and fill, with the title over what is left to pay
// lying on the tile.
void BuildFillPad(GameObject& root) {
    // The tile is built before the fill is looked up by its path below. If that path finds
    // nothing, the presenter is left without a fill and the rest of the pad is still built.
    BuildPad(root, {.id = root.name(), .size = kPadSize, .field = Paint::SkyDark});
    auto* pad = root.AddComponent<FillCurrencyController>();
    auto* presenter = root.AddComponent<FillCurrencyPresenter>();
    presenter->fillCurrencyController = pad;
    if (engine::Transform* fill = root.transform().Find("TimerBuild/Fill"))
        presenter->fill = &fill->gameObject();
    // The quarter turn about x lays the upright canvas flat, and the 0.12 metre lift keeps the
    // text above the root's level.
    GameObject& sign = Child(root, "Sign", {.position = {0, 0.12f, -0.1f}, .rotation = {90, 0, 0}});
    GameObject& canvas = Child(sign, "Canvas");
    auto* surface = canvas.AddComponent<engine::Canvas>();
    surface->renderMode = engine::RenderMode::WorldSpace;
    surface->SetScaleFactor(2);
    engine::RectTransform::Of(canvas).SetSizeDelta(kSignCanvas);
    canvas.transform().SetLocalScale(Vec3(kSignScale));
    // In metres on the ground, the title's offset of 44 units is about 0.35 and the amount's
    // offset of 32 is about 0.26 to the other side.
    presenter->titleText = SignText(canvas, "Title", {0, 44}, {300, 60}, 46);
    presenter->amountText = SignText(canvas, "Amount", {0, -32}, {300, 100}, 66);
    root.SetActive(true);  // the pool hands it out; its builder hides and shows it
}

// What stands on a plot before it is bought: the construction site and a few boards.
GameObject& Obstacle(GameObject& root, float width) {
    GameObject& site = Child(root, "Site");
    // The site model is scaled evenly on the three axes by width / 5: a plot 8 wide gets 1.6, one
    // 3 wide gets 0.6. Without the blueprint the boards alone mark the plot.
    if (const engine::Blueprint* look = engine::BlueprintLibrary::Load("Props/Construction/Site"))
        World().Instantiate(*look, &site.transform())->transform().SetLocalScale(Vec3(width / kSiteWidth));
    Model(Child(site, "Boards", {.position = {width * 0.3f, 0, 0.8f}}), "Map/Boards",
          [](MeshBuilder& b) { Add(b, Debris{.kind = DebrisKind::Boards, .size = 1.2f}); });
    return site;
}

// What differs between plots. The build function fills an empty object with the finished look;
// width only sizes the site and boards, so it should agree with the floor that build lays down.
// The default of 5 leaves the site at its own scale.
struct PlotLook {
    std::function<void(GameObject& built)> build;
    float width = 5;
    float padDistance = 3.6f;  // from the plot's middle toward the camera
};

// A buildable of kind B bound through information object I, for the position `id`.
template <typename B, typename I>
void RegisterPlot(const std::string& id, const PlotLook& look) {
    engine::BlueprintLibrary::Register(
        "Map/" + id,
        {id, [id, look](GameObject& root) {
             auto* builder = root.AddComponent<B>();
             builder->objectInformationController = root.AddComponent<I>();
             GameObject& built = Child(root, "Built");
             look.build(built);
             // The finished look is made in full and then hidden, so the builder only needs the
             // buildObject reference to reveal it; the site in obstacles stays visible meanwhile.
             built.SetActive(false);
             builder->buildObject = &built;
             builder->obstacles.emplace_back(&Obstacle(root, look.width));
             // The pad lies on the -z side. For a root at z = 5 with the default distance, the pad
             // comes out at z = 1.4.
             builder->fillPos = &Child(root, id + "Pad", {.position = {0, 0, -look.padDistance}});
             // Read once while the blueprint builds, so it holds the root's world position at that
             // moment.
             builder->highLightPos = root.transform().position();
         }});
}

void GuestRoom(GameObject& built) {
    Model(built, "Map/GuestRoom", [](MeshBuilder& b) {
        Add(b, FloorTile{.size = {5, 5}, .first = Paint::Cream, .second = Paint::Sand});
        // Walls stand at the back and on both sides, just inside the 5 metre floor; the -z side
        // stays open toward the pad.
        Add(b, LowWall{.length = 5}, {.position = {0, 0, 2.4f}});
        Add(b, LowWall{.length = 5}, {.position = {-2.4f, 0, 0}, .rotation = {0, 90, 0}});
        Add(b, LowWall{.length = 5}, {.position = {2.4f, 0, 0}, .rotation = {0, 90, 0}});
        Add(b, Bed{}, {.position = {0, 0, 0.8f}});
        Add(b, Nightstand{}, {.position = {1.6f, 0, 1.8f}});
        Add(b, Rug{.size = {2, 1.2f}}, {.position = {0, 0.02f, -1.4f}});
    });
}

void StaffCorner(GameObject& built, const std::string& job, bool desk) {
    // The flag is part of the model name because the mesh depends on it: the two corners are
    // "Map/StaffCorner/false" and "Map/StaffCorner/true", so the one with the counter never shares
    // a name with the plain one.
    Model(built, fmt::format("Map/StaffCorner/{}", desk), [desk](MeshBuilder& b) {
        Add(b, Rug{.size = {3, 2.4f}, .field = Paint::Mint, .round = true});
        if (desk) Add(b, FrontDeskCounter{.width = 2.6f}, {.position = {0, 0, 0.9f}});
    });
    // The staff figure comes from its own blueprint and is turned by 180 degrees to face the pad
    // side. If it cannot be loaded, the corner is built without a person.
    if (const engine::Blueprint* person = engine::BlueprintLibrary::Load("Staff/" + job))
        World().Instantiate(*person, &built.transform())->transform().SetLocalEulerAngles({0, 180, 0});
}

void ToiletCorner(GameObject& built) {
    Model(built, "Map/Toilets", [](MeshBuilder& b) {
        Add(b, FloorTile{.size = {4, 4}, .first = Paint::Snow, .second = Paint::Sky});
        Add(b, ToiletStall{}, {.position = {-0.9f, 0, 0.9f}});
        Add(b, ToiletStall{}, {.position = {0.8f, 0, 0.9f}});
        Add(b, Sink{}, {.position = {1.4f, 0, -1}, .rotation = {0, -90, 0}});
    });
}

void GardenArea(GameObject& built) {
    Model(built, "Map/Garden", [](MeshBuilder& b) {
        Add(b, FloorTile{.size = {8, 6}, .pattern = FloorPattern::Checker, .cells = 6});
        Add(b, Bush{.flower = Paint::Blush}, {.position = {-3, 0, 2}});
        Add(b, Bush{}, {.position = {3, 0, 2}});
    });
}

void RegisterMapTemplates() {
    engine::BlueprintLibrary::Register(kPadTemplate, {"FillCurrency", BuildFillPad});
    // Rooms keep the default width of 5 and pad distance of 3.6, which suit the 5 by 5 floor of
    // GuestRoom. The plots below override whichever of the two does not fit their floor.
    for (const char* room : {"Room_1", "Room_2", "Room_3"})
        RegisterPlot<RoomBuilder, RoomInformationObject>(room, {.build = GuestRoom});
    RegisterPlot<NPCBuilder, NPCInformationObject>(
        "NPC_1", {.build = [](GameObject& g) { StaffCorner(g, "RoomAttendant", false); },
                  .width = 3,
                  .padDistance = 2.8f});
    RegisterPlot<ReceptionNPCBuilder, ReceptionNPCInformationObject>(
        "NPC_2", {.build = [](GameObject& g) { StaffCorner(g, "Receptionist", true); },
                  .width = 3,
                  .padDistance = 2.8f});
    RegisterPlot<OtherRoomBuilder, OtherRoomInformationObject>("WC_1", {.build = ToiletCorner, .width = 4});
    for (const char* area : {"AREA_1", "AREA_2"}) {
        RegisterPlot<AreaBuilder, AreaInformationObject>(area,
                                                         {.build = GardenArea, .width = 8, .padDistance = 4});
    }
}

void BuildMapScene(engine::Scene& scene) {
    // The stage comes first because it seeds the store and creates the data holders; the HUD and
    // the map manager follow once those exist.
    KitStage stage = BuildKitStage(scene, {.playerStart = {0, 0.05f, -8}, .seedFirstRun = SeedFirstRun});
    BuildHud(scene);

    GameObject* map = World().CreateGameObject("Map", nullptr, &scene);
    auto* manager = map->AddComponent<MapManager>();
    manager->fillCurrencyController = engine::BlueprintLibrary::Load(kPadTemplate);
    const std::pair<const char*, Vec3> plots[] = {
        {"AREA_1", {0, 0, -9}}, {"Room_1", {-6.5f, 0, 5}}, {"Room_2", {0, 0, 5}}, {"Room_3", {6.5f, 0, 5}},
        {"NPC_1", {-7, 0, -3}}, {"NPC_2", {7, 0, -3}},     {"WC_1", {0, 0, 13}},  {"AREA_2", {0, 0, 22}}};
    // Each plot is an empty marker object under the map. The manager gets the id, the blueprint to
    // build and the marker that says where, so moving a plot means changing only the table above.
    for (const auto& [id, at] : plots) {
        GameObject* plot = World().CreateGameObject(fmt::format("Plot_{}", id), &map->transform());
        plot->transform().SetPosition(at);
        manager->positionInformations.push_back(
            {.id = id,
             .room = engine::BlueprintLibrary::Load(fmt::format("Map/{}", id)),
             .buildPosition = plot});
    }
    (void)stage;
}

}  // namespace

void RegisterMapScene() {
    // The templates go in ahead of the scene, since BuildMapScene loads them by name.
    RegisterMapTemplates();
    engine::SceneManager::Register(kMapScene, BuildMapScene);
}

}  // namespace content
