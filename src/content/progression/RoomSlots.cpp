/*
 * Builds the slots where rooms are bought: a pay pad, the ground behind it and the position
 * component that ties them together. AddRoomSlot and AddSideRoomSlot share one path: BuildSlot
 * makes the tree and returns pointers into it, a component of the right kind is added, and
 * WireSlot fills the fields common to both. WireSlot loads the room's template by name, so
 * templates must be registered before slots are added. The canvas and label helpers also serve the
 * signs, pads and bubble of InnAreas.
 */
#include "content/progression/RoomSlots.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/props/GuestRoom.h"
#include "content/props/InteriorLook.h"
#include "content/props/Pad.h"
#include "content/props/PropKit.h"
#include "content/props/models/Fixtures.h"
#include "content/theme/ClearOfHud.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/progression/ConstructionObject.h"
#include "world/progression/MainRoomPosition.h"
#include "world/progression/OtherRoomPosition.h"
#include "world/rooms/RoomDecorator.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kPadSize{2.6f, 2.6f};
constexpr float kLabelScale = 0.01f;  // metres per canvas unit
// In canvas units of 0.01: the icon's canvas is 2 by 1.1 and the price's 2.6 by 1.7, as wide as
// the pad.
constexpr Vec2 kIconCanvas{200, 110};
constexpr Vec2 kPriceCanvas{260, 170};
constexpr float kLabelHeight = 0.12f;  // above the tile's top

void BuildGuestRoomWithLooks(GameObject& root) {
    BuildGuestRoom(root, {.name = "GuestRoom", .skinLevel = 2});
    engine::Transform* decoratorAt = root.transform().Find("Decorator");
    // Without a Decorator child the room is left as built, with no looks to choose from.
    if (!decoratorAt) return;
    // The room's template has its decorator already; its looks are listed here again.
    auto* decorator = decoratorAt->gameObject().GetComponent<RoomDecorator>();
    if (!decorator) decorator = decoratorAt->gameObject().AddComponent<RoomDecorator>();
    // The lists may already hold looks from the room's own build; appending without clearing would
    // list them twice and shift the indices.
    decorator->lstRoomType1.clear();
    decorator->lstRoomType2.clear();
    decorator->lstRoomTypeAds.clear();
    // Each list ends up with two entries, index 0 for level 2 and index 1 for level 3. The list
    // itself stands for the variant: 0, 1 or 2.
    for (int level = 2; level <= 3; ++level) {
        auto look = [level](int variant) {
            return engine::BlueprintLibrary::Load("Props/Interiors/" + InteriorLooks::Of(level, variant).id);
        };
        decorator->lstRoomType1.push_back(look(0));
        decorator->lstRoomType2.push_back(look(1));
        decorator->lstRoomTypeAds.push_back(look(2));
    }
}

}  // namespace

// The position is measured from the canvas centre to the label's centre. Colour and outline are
// only defaults, which callers may override on the returned label.
engine::Text* FlatLabel(GameObject& canvas, const std::string& name, Vec2 position, Vec2 size, int fontSize,
                        const std::string& text) {
    GameObject* object = engine::CreateUiObject(name, &canvas.transform());
    engine::RectTransform::Of(*object).Place({0.5f, 0.5f}, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Palette::Color(Paint::Snow);
    label->outline = true;
    label->outlineColor = Palette::Color(Paint::SkyDark);
    return label;
}

// A world-space canvas lying face up on the tile at `anchor`. A canvas places itself in x
// and y of its parent, so it lies on a plain holder. Whichever way the pad is turned, the
// text reads upright from the camera, which looks along the world's forward axis.
static GameObject& FlatCanvas(GameObject& anchor, Vec2 size) {
    GameObject& canvas = WorldCanvas(anchor, size, {0, kLabelHeight, 0}, 90);
    // Replaces the holder's turn, which would otherwise add to the pad's, with a fixed one in the
    // world. The pad must have its final facing by now, since turning it later would carry the
    // text along.
    canvas.transform().parent()->SetEulerAngles({90, 0, 0});
    return canvas;
}

// The tilt and offset sit on the holder, because the canvas manages its own place within its
// parent. The returned object is the canvas, so its holder is reached through the parent.
GameObject& WorldCanvas(GameObject& anchor, Vec2 size, Vec3 position, float tilt) {
    GameObject& holder = Child(anchor, "Label", {.position = position, .rotation = {tilt, 0, 0}});
    GameObject& canvas = Child(holder, "Canvas");
    auto* surface = canvas.AddComponent<engine::Canvas>();
    surface->renderMode = engine::RenderMode::WorldSpace;
    surface->SetScaleFactor(2);
    engine::RectTransform::Of(canvas).SetSizeDelta(size);
    canvas.transform().SetLocalScale(Vec3(kLabelScale));
    canvas.AddComponent<ClearOfHud>();
    return canvas;
}

// The icon in the ring, and the price with the level caption under it on the front half.
PadLabels DressPad(GameObject& timerBuild, const std::string& icon) {
    // Both pointers stay null if the Price anchor is missing, so callers must test them before
    // use. The icon's label is not returned.
    PadLabels labels;
    if (engine::Transform* iconAnchor = timerBuild.transform().Find("Icon"))
        FlatLabel(FlatCanvas(iconAnchor->gameObject(), kIconCanvas), "Icon", {0, 0}, kIconCanvas, 80, icon);
    if (engine::Transform* priceAnchor = timerBuild.transform().Find("Price")) {
        GameObject& canvas = FlatCanvas(priceAnchor->gameObject(), kPriceCanvas);
        labels.price = FlatLabel(canvas, "Price", {0, 30}, {250, 110}, 80, "");
        labels.level = FlatLabel(canvas, "Level", {0, -38}, {250, 50}, 34, "");
    }
    return labels;
}

void RegisterRoomSlotTemplates() {
    // AddRoomSlot asks for the room under this same key.
    engine::BlueprintLibrary::Register(kGuestRoomTemplate, {"GuestRoom", BuildGuestRoomWithLooks});
}

namespace {

// Plain pointers into the slot's tree, which own nothing and hold only while those objects exist.
struct SlotParts {
    GameObject* root = nullptr;
    GameObject* shown = nullptr;
    GameObject* spot = nullptr;
    PadLabels labels;
};

// The slot's object at the pad, its hidden pad, and the ground with its construction zone.
SlotParts BuildSlot(GameObject* parent, const std::string& id, Vec3 middle, float facing, float padDistance,
                    const std::string& icon) {
    engine::World& world = *engine::World::Current();
    SlotParts parts;
    parts.root = world.CreateGameObject(id, parent ? &parent->transform() : nullptr);
    const float radians = glm::radians(facing);
    // Local -z turned by the facing: 0 degrees gives (0, 0, -1) and 90 degrees gives (-1, 0, 0).
    // With a distance of 5.2, a room at the origin facing 90 has its pad at x = -5.2.
    const Vec3 outward{-std::sin(radians), 0, -std::cos(radians)};
    parts.root->transform().SetPosition(middle + outward * padDistance);
    parts.root->transform().SetEulerAngles({0, facing, 0});

    // The pad is built hidden; the position itself stays active and hides its TimerBuild.
    BuildPad(*parts.root, {.id = id, .size = kPadSize, .field = Paint::SkyDark});
    parts.shown = &parts.root->transform().Find("TimerBuild")->gameObject();
    parts.labels = DressPad(*parts.shown, icon);
    // Hidden only after dressing, and only this child: the slot's root has to stay active to
    // decide when to offer the pad.
    parts.shown->SetActive(false);

    // Steps back along local +z by the distance the root was moved out, so the spot falls on the
    // room's middle again and shares its facing.
    parts.spot = &Child(*parts.root, "RoomSpot", {.position = {0, 0, padDistance}});
    GameObject& construction = Child(*parts.spot, "Construction");
    // If the site's blueprint is not found, the construction zone still exists, only without a
    // model.
    if (const engine::Blueprint* site = engine::BlueprintLibrary::Load("Props/Construction/Site"))
        world.Instantiate(*site, &construction.transform());
    construction.AddComponent<ConstructionObject>();
    return parts;
}

// Takes the base RoomPosition, so both kinds of slot are wired alike. The labels and the fill may
// be absent, and their fields then hold no object.
void WireSlot(RoomPosition& position, const SlotParts& parts, const std::string& id,
              const std::string& room) {
    position.id = id;
    position.timerBuild = parts.shown;
    position.currencyText = parts.labels.price;
    position.txtLevel = parts.labels.level;
    if (engine::Transform* fill = parts.shown->transform().Find("Fill")) position.fill = &fill->gameObject();
    position.positionBuildRoom = parts.spot;
    position.roomBuild = engine::BlueprintLibrary::Load(room);
}

}  // namespace

GameObject& AddRoomSlot(GameObject* parent, const RoomSlot& slot) {
    const SlotParts parts =
        BuildSlot(parent, slot.id, slot.position, slot.facing, slot.padDistance, "🛏️");
    auto* position = parts.root->AddComponent<MainRoomPosition>();
    WireSlot(*position, parts, slot.id, kGuestRoomTemplate);
    position->otherConditionId = slot.otherConditionId;
    position->otherConditionLevel = slot.otherConditionLevel;
    // The slot's own object ends up active while its TimerBuild stays hidden.
    parts.root->SetActive(true);
    return *parts.root;
}

GameObject& AddSideRoomSlot(GameObject* parent, const SideRoomSlot& slot) {
    const SlotParts parts =
        BuildSlot(parent, slot.id, slot.position, slot.facing, slot.padDistance, slot.icon);
    // An empty object that starts switched off; the position gets it as its sign that the pad can
    // be bought.
    GameObject& marker = Child(*parts.root, "Unlock");
    marker.SetActive(false);
    auto* position = parts.root->AddComponent<OtherRoomPosition>();
    WireSlot(*position, parts, slot.id, slot.room);
    position->unlock = &marker;
    parts.root->SetActive(true);
    return *parts.root;
}

}  // namespace content
