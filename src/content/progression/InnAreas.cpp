/*
 * Turns the plan's areas into objects that can be kept closed: a signpost, a pay pad and barriers,
 * wired into the AreaManager on the area's own object. BuildAreas works on areas that are already
 * built, switches each one off while it adds the parts, and restores its former state once the
 * manager's fields are filled. Signs and pads borrow the canvas and label helpers of RoomSlots,
 * and a toilet row goes through AddSideRoomSlot. That path loads the toilet template by name, so
 * RegisterAreaTemplates has to run before such rows are built. The level bubble and the level
 * materials are separate scene objects.
 */
#include "content/progression/InnAreas.h"

#include <string>

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/progression/RoomSlots.h"
#include "content/props/Pad.h"
#include "content/props/PropKit.h"
#include "content/props/ToiletBlock.h"
#include "content/props/models/Fixtures.h"
#include "content/theme/ThemeSprites.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/boosters/ElementBoosterPosition.h"
#include "screens/levelup/PlayerLevelConditionPopup.h"
#include "world/progression/AreaManager.h"
#include "world/progression/LockArea.h"
#include "world/progression/MaterialDecorateManagerController.h"
#include "world/progression/UnLockArea.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kAreaPadSize{2.6f, 2.6f};
constexpr Vec3 kMarkerZone{2.6f, 1.5f, 2.6f};  // the marker's trigger, where the bubble shows
constexpr float kBarrierHeight = 2.5f;
constexpr float kBarrierDepth = 0.4f;
constexpr float kBubbleHeight = 3.9f;
constexpr float kBubbleScale = 0.6f;
// Canvas units, which WorldCanvas scales by 0.01: 220 by 170 covers 2.2 by 1.7 world units.
constexpr Vec2 kSignCanvas{220, 170};
constexpr Vec2 kBubbleCanvas{520, 250};
constexpr float kLabelTilt = 40;  // toward the camera, which looks down from the south

// A world must be current before anything here is built, since the pointer is dereferenced
// directly.
engine::World& World() {
    return *engine::World::Current();
}

// A signpost with a padlock: what stands before a closed area's doorway.
void AddLockSign(MeshBuilder& b) {
    // Centred at half its height, so the pole's foot rests on y = 0. The shift to z = 0.1 keeps it
    // behind the board's face, which looks toward -z.
    b.Add(Cylinder{.radius = 0.09f, .height = 1.9f}, Paint::Cocoa, {.position = {0, 0.95f, 0.1f}});
    b.Add(RoundedBox{.size = {1.5f, 1.05f, 0.14f}, .radius = 0.1f}, Paint::HoneyDark,
          {.position = {0, 1.75f, 0}});
    // Smaller than the board by 0.14 each way, which leaves a border of 0.07 all round. Its front
    // lies at z = -0.09 against the board's -0.07, so the two faces do not coincide.
    b.Add(RoundedBox{.size = {1.36f, 0.91f, 0.1f}, .radius = 0.08f}, Paint::Sunflower,
          {.position = {0, 1.75f, -0.04f}});
    // A torus lies flat around y, so a quarter turn about x stands it up to face the reader. Its
    // lower part sinks into the box below, whose top is at 0.79, and only an arch stays visible.
    b.Add(Torus{.radius = 0.17f, .tubeRadius = 0.05f}, Paint::Stone,
          {.position = {0, 0.82f, -0.12f}, .rotation = {90, 0, 0}});
    b.Add(RoundedBox{.size = {0.46f, 0.38f, 0.16f}, .radius = 0.06f}, Paint::Slate,
          {.position = {0, 0.6f, -0.12f}});
    // Turned to point along z; it reaches from -0.19 to -0.23, so it starts inside the box, whose
    // front is at -0.2, and shows as a raised disc.
    b.Add(Cylinder{.radius = 0.05f, .height = 0.04f, .segments = 8}, Paint::Sunflower,
          {.position = {0, 0.62f, -0.21f}, .rotation = {90, 0, 0}});
}

// FlatLabel gives its labels the pads' blue outline; this replaces it with one that suits the
// background.
engine::Text* SignLabel(GameObject& canvas, const char* name, Vec2 position, Vec2 size, int fontSize,
                        const std::string& text, Paint outline) {
    engine::Text* label = FlatLabel(canvas, name, position, size, fontSize, text);
    label->outlineColor = Palette::Color(outline);
    return label;
}

// The marker is returned switched off but can still be given children, which is how BuildAreas
// adds the sign's text afterwards.
GameObject& BuildLockMarker(GameObject& area, const InnPlan::Area& plan) {
    GameObject& marker = Child(area, plan.id + "_Lock", {.position = plan.lock});
    Model(
        marker, "Areas/LockSign", [](MeshBuilder& b) { AddLockSign(b); }, true);
    auto* zone = marker.AddComponent<engine::BoxCollider>();
    // A trigger reports the player without blocking the way; stopping the player is the barrier's
    // job.
    zone->SetIsTrigger(true);
    zone->SetSize(kMarkerZone);
    // Raised by half its height so that the zone spans y = 0 to 1.5 instead of reaching below the
    // ground.
    zone->SetCenter({0, kMarkerZone.y * 0.5f, 0});
    marker.AddComponent<LockArea>()->levelCondition = plan.level;
    marker.SetActive(false);
    return marker;
}

// Unlike a room slot, which hides only its TimerBuild, the whole pad object starts hidden here.
// BuildPad must have created the TimerBuild child, because the lookup is dereferenced without a
// test.
UnLockArea& BuildAreaPad(GameObject& area, const InnPlan::Area& plan) {
    GameObject& root =
        Child(area, plan.id + "_Pad", {.position = plan.pad, .rotation = {0, plan.padTurn, 0}});
    BuildPad(root, {.id = plan.id, .size = kAreaPadSize, .field = Paint::Coral});
    GameObject& shown = root.transform().Find("TimerBuild")->gameObject();
    const PadLabels labels = DressPad(shown, "🔓");
    // DressPad leaves this caption empty, and leaves the pointer null when the pad has no Price
    // anchor.
    if (labels.level) labels.level->text = "New area";
    auto* pad = root.AddComponent<UnLockArea>();
    pad->id = plan.id;
    pad->timerBuild = &shown;
    pad->currencyText = labels.price;
    if (engine::Transform* fill = shown.transform().Find("Fill")) pad->fill = &fill->gameObject();
    root.SetActive(false);
    return *pad;
}

// A striped arm across the doorway on two posts, and a box nobody can pass.
GameObject& BuildBarrier(GameObject& area, const InnPlan::Area& plan, const InnPlan::Barrier& bar,
                         int index) {
    GameObject& barrier = Child(area, plan.id + "_Barrier_" + std::to_string(index),
                                {.position = bar.at, .rotation = {0, bar.turn, 0}});
    const float width = bar.width;
    // The width in whole hundredths is part of the model's name, so that barriers of clearly
    // different widths do not share one: a width of 2.5 gives "Areas/Barrier/250".
    Model(
        barrier, "Areas/Barrier/" + std::to_string(static_cast<int>(width * 100)),
        [width](MeshBuilder& b) {
            Add(b, BarrierPost{}, {.position = {-width * 0.5f, 0, 0}});
            Add(b, BarrierPost{}, {.position = {width * 0.5f, 0, 0}});
            // Both arms start at the left post and take the full width as their length, so posts
            // and arms must be changed together.
            Add(b, BarrierArm{.length = width}, {.position = {-width * 0.5f, 0.95f, 0}});
            Add(b, BarrierArm{.length = width}, {.position = {-width * 0.5f, 0.45f, 0}});
        },
        true);
    // The box is far taller than the upper arm at 0.95, and is centred at half its height to stand
    // on the ground. The obstacle below repeats the same centre and size; keep the two equal, or
    // paths and collisions will disagree about the doorway.
    Solid(barrier, {width, kBarrierHeight, kBarrierDepth}, {0, kBarrierHeight * 0.5f, 0});
    // Cut out of the walkable ground too, so that no path leads through a closed area.
    barrier.AddComponent<engine::NavMeshObstacle>()->SetBox({0, kBarrierHeight * 0.5f, 0},
                                                            {width, kBarrierHeight, kBarrierDepth});
    return barrier;
}

// The row's position is the middle of the toilet block, not its pad; the pad lands at the slot's
// default distance of 4.2 in the direction of the row's turn.
void BuildWcRow(GameObject& parent, const LayoutRow& row) {
    AddSideRoomSlot(
        &parent,
        {.id = row.id, .room = kToiletRoomTemplate, .icon = "🚻", .position = row.at, .facing = row.turn});
}

// "BoosterPoint_2a" of AREA_2: a point where boosters may appear once the area is open.
void BuildBoosterPoint(GameObject& parent, const LayoutRow& row) {
    // Rows without an id share the plain name, so such points cannot be told apart by name.
    GameObject& point = Child(parent, row.id.empty() ? "BoosterPoint" : row.id, {.position = row.at});
    point.AddComponent<ElementBoosterPosition>()->levelAreaUnlock = UnLockArea::AreaNumber(row.area);
}

// Copies the shared painted material before changing it; tinting the original would recolour
// whatever else is drawn with it.
engine::MaterialPtr Tinted(const char* name, uint32_t hex) {
    auto material = std::make_shared<engine::Material>(*PaintedMaterial());
    material->name = name;
    material->color = Color::Hex(hex);
    return material;
}

}  // namespace

void RegisterAreaTemplates() {
    engine::BlueprintLibrary::Register(kToiletRoomTemplate,
                                       {"WC", [](GameObject& r) { BuildToiletBlock(r, {}); }});
}

void RegisterAreaBuilders() {
    // These keys have to match the kind names used by the plan's rows.
    InnLayout::SetBuilder("WC", BuildWcRow);
    InnLayout::SetBuilder("BoosterPoint", BuildBoosterPoint);
}

void BuildAreas(const InnPlan& plan, const std::vector<GameObject*>& built) {
    // Plan and objects are paired by index, so both lists must be in the same order. The loop ends
    // with the shorter list, and the surplus of the longer one is left untouched.
    for (size_t i = 0; i < plan.areas.size() && i < built.size(); ++i) {
        const InnPlan::Area& area = plan.areas[i];
        GameObject& root = *built[i];
        engine::Transform* contents = root.transform().Find(area.id + "_Contents");
        // The manager wakes as soon as its object is woken, so it is made with its object off.
        const bool wasActive = root.activeSelf();
        root.SetActive(false);
        auto* manager = root.AddComponent<AreaManager>();
        manager->id = area.id;
        manager->levelUnlock = area.level;
        if (contents) {
            manager->roomPosition = &contents->gameObject();
            // The first area is recognised by its id, not by its place in the plan, and its
            // contents keep the state they had.
            if (area.id != AreaManager::kFirstArea) contents->gameObject().SetActive(false);
        }
        // An area without a lock gets neither marker nor pad, yet its barriers are still built
        // below.
        if (area.hasLock) {
            GameObject& marker = BuildLockMarker(root, area);
            manager->lockArea = &marker;
            // Level with the middle of the board at 1.75 and 0.03 in front of the inner panel's
            // face at -0.09, so the text is not buried in the sign.
            GameObject& canvas = WorldCanvas(marker, kSignCanvas, {0, 1.75f, -0.12f}, 0);
            manager->txtLevel =
                SignLabel(canvas, "Caption", {0, 42}, {210, 60}, 40, "LEVEL", Paint::HoneyDark);
            SignLabel(canvas, "Level", {0, -22}, {210, 90}, 78, std::to_string(area.level), Paint::HoneyDark);
            manager->unLockArea = &BuildAreaPad(root, area);
        }
        for (size_t b = 0; b < area.barriers.size(); ++b)
            manager->disableObjects.emplace_back(
                &BuildBarrier(root, area, area.barriers[b], static_cast<int>(b)));
        // Only now may the manager wake, with its marker, pad and barriers in place. An area that
        // came in switched off stays off.
        root.SetActive(wasActive);
    }
}

GameObject& BuildLevelBubble(engine::Scene& scene) {
    GameObject* bubble = World().CreateGameObject("LevelConditionBubble", nullptr, &scene);
    bubble->transform().SetPosition({0, kBubbleHeight, 0});
    // Multiplies with the canvas scale of 0.01: 520 by 250 units end up 3.12 by 1.5 in the world.
    bubble->transform().SetLocalScale(engine::Vec3(kBubbleScale));
    GameObject& canvas = WorldCanvas(*bubble, kBubbleCanvas, {0, 0, 0}, kLabelTilt);
    GameObject* panel = engine::CreateUiObject("Panel", &canvas.transform());
    engine::RectTransform::Of(*panel).Place({0.5f, 0.5f}, {0, 0}, kBubbleCanvas);
    auto* back = panel->AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Palette::Color(Paint::Snow);
    GameObject* badge = engine::CreateUiObject("Badge", &canvas.transform());
    // Covers x from -250 to -100, 10 units inside the canvas edge at -260. The content label runs
    // from -85 to 245, which leaves a gap of 15 between them.
    engine::RectTransform::Of(*badge).Place({0.5f, 0.5f}, {-175, 0}, {150, 150});
    auto* disc = badge->AddComponent<engine::Image>();
    disc->sprite = ThemeSprites::Disc();
    disc->color = Palette::Color(Paint::Violet);
    auto* popup = bubble->AddComponent<PlayerLevelConditionPopup>();
    // Uses the same rectangle as the badge, so the number is centred on the disc. Both texts start
    // empty, and the popup receives pointers to them.
    popup->levelConditionText = FlatLabel(canvas, "Level", {-175, 0}, {150, 150}, 80, "");
    popup->levelConditionText->outlineColor = Palette::Color(Paint::VioletDark);
    engine::Text* content = FlatLabel(canvas, "Content", {80, 0}, {330, 210}, 44, "");
    // The default label is snow-coloured with an outline and would be lost on the snow panel,
    // hence dark ink without one.
    content->color = Palette::Color(Paint::Ink);
    content->outline = false;
    popup->contentText = content;
    return *bubble;
}

void BuildLevelMaterials(engine::Scene& scene) {
    GameObject* holder = World().CreateGameObject("MaterialDecorate", nullptr, &scene);
    auto* materials = holder->AddComponent<MaterialDecorateManagerController>();
    // Floors and walls brighten and warm up as the inn grows: a worn start, fresh paint
    // from level 2, a sunny glaze from level 4 and a golden one from level 6.
    const engine::MaterialPtr floorWorn = Tinted("Floor/Worn", 0xEDEAE4);
    const engine::MaterialPtr floorFresh = Tinted("Floor/Fresh", 0xFFFFFF);
    const engine::MaterialPtr floorSunny = Tinted("Floor/Sunny", 0xFFF7E8);
    const engine::MaterialPtr floorGolden = Tinted("Floor/Golden", 0xFFF1D8);
    // One entry per level from 1 to 6, so index 0 is level 1. Levels 2 and 3 point to the same
    // material, as do 4 and 5; a change to one shows in both.
    materials->floorMaterials = {floorWorn, floorFresh, floorFresh, floorSunny, floorSunny, floorGolden};
    const engine::MaterialPtr wallWorn = Tinted("Wall/Worn", 0xE6E2DA);
    const engine::MaterialPtr wallFresh = Tinted("Wall/Fresh", 0xFFFFFF);
    const engine::MaterialPtr wallSunny = Tinted("Wall/Sunny", 0xFFF4E0);
    const engine::MaterialPtr wallGolden = Tinted("Wall/Golden", 0xFFEDCC);
    // Follows the same steps as the floors, so that floor and walls change their look at the same
    // level.
    materials->wallMaterials = {wallWorn, wallFresh, wallFresh, wallSunny, wallSunny, wallGolden};
}

}  // namespace content
