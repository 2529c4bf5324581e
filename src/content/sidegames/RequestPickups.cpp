/*
 * Builds the points where special requests are picked up, and registers the templates and the
 * layout builder they depend on. One table pairs a request type with a mesh function. Registration
 * stores each item under a folder-plus-name key, and AddRequestPickup loads it back by the same
 * key, so RegisterRequestPickups has to run before a pick-up is built. A new pick-up starts with
 * its stand showing and its other children switched off; the loader component on its root holds
 * the request type and the item's template.
 */
#include "content/sidegames/RequestPickups.h"

#include <array>

#include "content/effects/Effects.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Shapes.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Blocks.h"
#include "content/scenes/InnLayout.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/guests/SpecialRequestEnum.h"
#include "world/rooms/SpecialObjectLoaderDestination.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// Used both to register and to load an item. The type's name is appended directly, so the trailing
// slash has to stay.
constexpr const char* kItemFolder = "Props/Requests/";
constexpr float kItemHeight = 1.05f;  // the item floats over the stand's top

void BuildPillow(MeshBuilder& b) {
    Block(b, {0.62f, 0.22f, 0.42f}, {0, 0, 0}, Paint::Cream, 0.1f, 2);
    Block(b, {0.5f, 0.05f, 0.3f}, {0, 0.2f, 0}, Paint::Blush, 0.02f);
}

void BuildTeapot(MeshBuilder& b) {
    // Squashing gives a half-height of 0.22 * 0.85 = 0.187, so the body's top is near 0.41 and the
    // lid at 0.42 sits slightly into it without a gap.
    b.Add(Sphere{.radius = 0.22f}, Paint::Sky, {.position = {0, 0.22f, 0}, .scale = {1, 0.85f, 1}});
    b.Add(Cylinder{.radius = 0.05f, .height = 0.06f}, Paint::SkyDark, {.position = {0, 0.42f, 0}});
    // The spout leans out toward +x, opposite the handle at -x.
    b.Add(Cone{.radius = 0.05f, .height = 0.22f}, Paint::Sky,
          {.position = {0.2f, 0.18f, 0}, .rotation = {0, 0, -55}});
    b.Add(Torus{.radius = 0.1f, .tubeRadius = 0.025f}, Paint::SkyDark,
          {.position = {-0.22f, 0.24f, 0}, .rotation = {90, 0, 0}});
}

void BuildGiftBox(MeshBuilder& b) {
    Block(b, {0.44f, 0.36f, 0.44f}, {0, 0, 0}, Paint::Coral, 0.03f);
    // The ribbons are 0.02 longer and 0.01 taller than the box. Faces of equal size would lie in
    // the same plane and flicker.
    Block(b, {0.46f, 0.37f, 0.08f}, {0, 0, 0}, Paint::Sunflower, 0.01f);
    Block(b, {0.08f, 0.37f, 0.46f}, {0, 0, 0}, Paint::Sunflower, 0.01f);
    b.Add(Torus{.radius = 0.07f, .tubeRadius = 0.025f}, Paint::Sunflower,
          {.position = {0, 0.4f, 0}, .rotation = {90, 45, 0}});
}

struct Item {
    SpecialRequestEnum type;
    void (*build)(MeshBuilder&);
};

// The entries are matched by SpecialRequestName, not by position. A new request type needs an
// entry here to get both its template and its match in AddRequestPickup.
constexpr std::array kItems{Item{SpecialRequestEnum::SP_1, BuildPillow},
                            Item{SpecialRequestEnum::SP_2, BuildTeapot},
                            Item{SpecialRequestEnum::SP_3, BuildGiftBox}};

// A short round pedestal beside which the ring lies.
void BuildStand(MeshBuilder& b) {
    b.Add(Cylinder{.radius = 0.32f, .height = 0.8f, .bevel = 0.04f}, Paint::HoneyDark,
          {.position = {0, 0.4f, 0}});
    // The column spans 0 to 0.8 and this plate 0.8 to 0.9, so an item at kItemHeight 1.05 has its
    // origin 0.15 above the plate.
    b.Add(Cylinder{.radius = 0.4f, .height = 0.1f, .bevel = 0.03f}, Paint::Honey,
          {.position = {0, 0.85f, 0}});
}

// Gold coins leaping up where a monster coin is won.
const EffectRow& MonsterCoinRow() {
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid for each later build of the effect.
    static const EffectRow row{.id = "MonsterCoinPop",
                               .playOnAwake = true,
                               .layers = {{.name = "Coins",
                                           .texture = EffectTexture::SoftDot,
                                           .burst = 12,
                                           .lifetime = {0.7f, 1.0f},
                                           .speed = {3, 5},
                                           .size = {0.25f, 0.35f},
                                           .color = Paint::Sunflower,
                                           .colorAlt = Paint::HoneyDark,
                                           .gravity = 1,
                                           .shape = engine::ParticleShapeType::Cone,
                                           .radius = 0.15f,
                                           .angle = 30,
                                           .sizeOverLife = SizeOverLife::Steady},
                                          {.name = "Glints",
                                           .texture = EffectTexture::Star,
                                           .shading = engine::Shading::Additive,
                                           .burst = 6,
                                           .lifetime = {0.4f, 0.6f},
                                           .speed = {1, 2},
                                           .size = {0.2f, 0.35f},
                                           .color = Paint::Snow,
                                           .colorAlt = Paint::Sunflower,
                                           .radius = 0.3f,
                                           .sizeOverLife = SizeOverLife::Pop}}};
    return row;
}

}  // namespace

// `type` is the request's name, such as "SP_2". It picks the loader's request type and also
// completes the key of the item's template.
GameObject& AddRequestPickup(GameObject& parent, Vec3 position, const std::string& type) {
    GameObject& root = Child(parent, "SpecialLoader", {.position = position});
    // The stand comes first: it is the one child that shows between requests.
    GameObject& stand = Child(root, "Stand", {.position = {0, 0, 1.1f}});
    Model(stand, "Requests/Stand", BuildStand);
    // Anything this adds under the root comes after the stand, and so falls in the range hidden at
    // the end.
    BuildSpot(root, {.name = "SpecialLoader", .fill = Paint::Coral});
    auto& loader =
        WireSpot<SpecialObjectLoaderDestination>(root, SpecialObjectLoaderDestination::kRingSeconds);
    loader.tags = {SpecialObjectLoaderDestination::kPlayerTag};
    // A name that matches no entry leaves the loader's specialType at its default.
    for (const Item& item : kItems)
        if (SpecialRequestName(item.type) == type) loader.specialType = item.type;
    // The loader keeps the template itself; the instance made below is the copy on show. With no
    // template, the pick-up is still built, just without an item.
    loader.objectiveObject = engine::BlueprintLibrary::Load(kItemFolder + type);
    if (loader.objectiveObject) {
        GameObject* shown = engine::World::Current()->Instantiate(*loader.objectiveObject, &root.transform());
        shown->SetName("Item");
        shown->transform().SetLocalPosition({0, kItemHeight, 1.1f});
        shown->SetActive(true);
    }
    // Until a request of its type runs only the stand shows.
    for (size_t i = 1; i < root.transform().childCount(); ++i)
        root.transform().GetChild(i)->gameObject().SetActive(false);
    return root;
}

void RegisterRequestPickups() {
    for (const Item& item : kItems) {
        const std::string name = SpecialRequestName(item.type);
        // The lambda holds its own copies of the function pointer and the name, because the loop's
        // variables are gone by the time a template is built.
        engine::BlueprintLibrary::Register(
            kItemFolder + name,
            {name, [build = item.build, name](GameObject& root) { Model(root, "Requests/" + name, build); }});
    }
    engine::BlueprintLibrary::Register("Effects/MonsterCoinPop", {"MonsterCoinPop", [](GameObject& root) {
                                                                      BuildEffect(root, MonsterCoinRow());
                                                                  }});
    // An empty variant falls back to "SP_1", and an empty id leaves the root named
    // "SpecialLoader".
    InnLayout::SetBuilder("SpecialLoader", [](GameObject& parent, const LayoutRow& row) {
        GameObject& spot =
            AddRequestPickup(parent, row.at, row.variant.empty() ? std::string("SP_1") : row.variant);
        if (!row.id.empty()) spot.SetName(row.id);
    });
}

}  // namespace content
