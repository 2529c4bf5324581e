/*
 * Builds three service points in a row along x and connects them to the game's loader and bin
 * components. Point lays out the spot, the fixture and the item point first; WireSpot then finds
 * Zone, Ring and Fill by name, so it has to run after Point. The shelf and the crate hand out the
 * same supply roll.
 */
#include "content/props/Storage.h"

#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Fixtures.h"
#include "engine/scene/Blueprint.h"
#include "world/rooms/ObjectiveLoaderDestination.h"
#include "world/staff/PlayerLoaderDestination.h"
#include "world/staff/RecycleBinDestination.h"

namespace content {

namespace {

// A service point: the spot where a character stands, the fixture behind it.
engine::GameObject& Point(engine::GameObject& root, const char* name, engine::Vec3 spot,
                          const std::string& model, const ModelRecipe& recipe, engine::Vec3 itemPoint) {
    // The zones are 1.4 wide around x = -2.2, 0 and 2.0, which leaves gaps of 0.8 and 0.6. A wider
    // zone or a closer point could let one character touch two spots.
    engine::GameObject& point =
        AddSpot(root, {.name = name, .position = spot, .zone = {1.4f, 1.2f}, .fill = Paint::Mint});
    // The fixture stands one unit behind the spot's middle, outside the zone, which reaches 0.6
    // back.
    Model(Child(point, "Model", {.position = {0, 0, 1.0f}}), model, recipe, true);
    Child(point, "ItemPoint", {.position = itemPoint});
    return point;
}

}  // namespace

void BuildStorage(engine::GameObject& root) {
    engine::GameObject& shelf = Point(root, "Shelf", {-2.2f, 0, 0}, "Storage/Shelf",
                                      [](MeshBuilder& b) { Add(b, SupplyShelf{}); }, {0, 1.7f, 1.0f});
    auto& stock = WireSpot<ObjectiveLoaderDestination>(shelf);
    stock.tags = {ObjectiveLoaderDestination::kStaffTag};
    stock.objectiveObject = engine::BlueprintLibrary::Load("Props/Supplies/Roll");
    // ItemPoint is looked up below the spot, so its position is relative to the spot: the shelf's
    // lies at (-2.2, 1.7, 1.0) in the storage.
    if (engine::Transform* point = shelf.transform().Find("ItemPoint"))
        stock.storageLoaderTransform = &point->gameObject();
    engine::GameObject& pickUp = Point(root, "PickUp", {0, 0, 0}, "Storage/Crate",
                                       [](MeshBuilder& b) { Add(b, SupplyCrate{}); }, {0, 1.0f, 1.0f});
    auto& loader = WireSpot<PlayerLoaderDestination>(pickUp);
    loader.tags = {PlayerLoaderDestination::kPlayerTag};
    loader.objectiveObject = engine::BlueprintLibrary::Load("Props/Supplies/Roll");
    if (engine::Transform* point = pickUp.transform().Find("ItemPoint"))
        loader.storageLoaderTransform = &point->gameObject();
    engine::GameObject& bin = Point(root, "Bin", {2.0f, 0, 0}, "Storage/Bin",
                                    [](MeshBuilder& b) { Add(b, RecycleBin{}); }, {0, 1.0f, 1.0f});
    engine::GameObject& title = Child(bin, "Title", {.position = {0, 2.0f, 1.0f}});
    // The label anchor starts hidden, and the bin's component gets a pointer to it below.
    title.SetActive(false);
    auto& recycle = WireSpot<RecycleBinDestination>(bin);
    recycle.tags = {RecycleBinDestination::kPlayerTag};
    recycle.title = &title;
}

void BuildSupplyRoll(engine::GameObject& root) {
    Model(root, "Supplies/Roll", [](MeshBuilder& b) { Add(b, SupplyRoll{}); });
}

}  // namespace content
