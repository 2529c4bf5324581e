/*
 * Lists props as rows that pair an asset path with a blueprint and a triangle budget, and offers
 * them for listing, lookup and registration. Entries() joins the hand-written rows, the scenery,
 * the lobby furnishings and one row per interior look; Rows() keeps the result for the life of the
 * program. All(), Find() and Register() read that one table, so they agree with each other. Making
 * the table builds no meshes: a row stores a function that fills a root object when it is called.
 */
#include "content/props/PropCatalog.h"

#include <vector>

#include "content/props/CarPark.h"
#include "content/props/Cash.h"
#include "content/props/FrontDesk.h"
#include "content/props/GuestRoom.h"
#include "content/props/IceCreamStand.h"
#include "content/props/InteriorLook.h"
#include "content/props/Pad.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/Storage.h"
#include "content/props/ToiletBlock.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Furniture.h"
#include "content/props/models/Scenery.h"
#include "content/props/models/Shell.h"

namespace content {

namespace {

using engine::GameObject;

// A piece of scenery that never moves: one static model on the root.
PropEntry Scenery(const std::string& name, int budget, ModelRecipe recipe) {
    // The key names the shared mesh, the path names the asset: "Bush" gives "Scenery/Bush" and
    // "Props/Outdoors/Bush". Key and recipe are captured by value because the blueprint outlives
    // this call.
    const std::string key = "Scenery/" + name;
    return {"Props/Outdoors/" + name,
            {name, [key, recipe](GameObject& root) { Model(root, key, recipe, true); }},
            budget};
}

// A furnishing of the lobby, as still as the scenery.
PropEntry Lobby(const std::string& name, int budget, ModelRecipe recipe) {
    // A separate prefix keeps a furnishing from picking up the mesh of a scenery piece with the
    // same name.
    const std::string key = "Lobby/" + name;
    return {"Props/Lobby/" + name,
            {name, [key, recipe](GameObject& root) { Model(root, key, recipe, true); }},
            budget};
}

// A lawn with a path across it, trees, bushes, flowers, a bench and a lamp: the tile the
// grounds round the inn are laid from.
void AddGarden(MeshBuilder& b) {
    // The pieces all go into one builder, so the garden is a single mesh under a single key and
    // its parts cannot be moved separately. Their origins stay within 4.8 units of the centre on
    // both axes.
    Add(b, Lawn{});
    Add(b, Path{.size = {2.0f, 12.0f}}, {.position = {-1.5f, 0, 0}});
    Add(b, Tree{}, {.position = {3.2f, 0, 3.4f}});
    Add(b, Tree{.kind = TreeKind::Pine, .height = 3.6f}, {.position = {-4.4f, 0, 4.0f}});
    Add(b, Tree{.kind = TreeKind::Blossom, .height = 2.8f}, {.position = {3.8f, 0, -3.2f}});
    Add(b, Bush{.flower = Paint::Blush}, {.position = {1.2f, 0, 4.6f}});
    Add(b, Bush{.radius = 0.5f}, {.position = {-4.6f, 0, -1.0f}});
    Add(b, Bush{.radius = 0.45f, .flower = Paint::Sunflower}, {.position = {0.6f, 0, -4.8f}});
    // The quarter turns here and on the bench swing their x axis onto z, the way the path's 12
    // units run.
    Add(b, FlowerBed{}, {.position = {1.6f, 0, 0.4f}, .rotation = {0, 90, 0}});
    Add(b, Bench{}, {.position = {0.3f, 0, -1.8f}, .rotation = {0, -90, 0}});
    Add(b, LampPost{}, {.position = {-0.2f, 0, 2.2f}});
    Add(b, Rock{}, {.position = {-3.4f, 0, -4.2f}});
    Add(b, Rock{.radius = 0.25f}, {.position = {4.6f, 0, 0.6f}});
}

std::vector<PropEntry> Entries() {
    // A row reads: path, then the root's name with the function that fills it, then the budget.
    // Builders that take options are wrapped in a lambda that fixes them, as the VIP room does
    // with its flag.
    std::vector<PropEntry> entries{
        {"Props/Rooms/GuestRoom", {"GuestRoom", [](GameObject& r) { BuildGuestRoom(r, {}); }}, 13000},
        {"Props/Rooms/VipRoom",
         {"VipRoom", [](GameObject& r) { BuildGuestRoom(r, {.name = "VipRoom", .vip = true}); }},
         16000},
        {"Props/FrontDesk", {"FrontDesk", BuildFrontDesk}, 5000},
        {"Props/Toilets/Block", {"WC", [](GameObject& r) { BuildToiletBlock(r, {}); }}, 10000},
        {"Props/Storage", {"Storage", BuildStorage}, 6000},
        {"Props/Supplies/Roll", {"Roll", BuildSupplyRoll}, 160},
        {"Props/CarPark", {"CarPark", BuildCarPark}, 4500},
        {"Props/IceCream/Stand", {"IceCreamStand", BuildIceCreamStand}, 4000},
        {"Props/IceCream/Cone", {"Cone", BuildIceCreamCone}, 200},
        {"Props/Cash/Bill", {"Bill", BuildBill}, 24},
        {"Props/Cash/Stack", {"CashStack", [](GameObject& r) { BuildCashStack(r); }}, 200},
        {"Props/Pad", {"Pad", [](GameObject& r) { BuildPad(r, {.id = "Pad"}); }}, 300},
        {"Props/Spot", {"Spot", [](GameObject& r) { BuildSpot(r, {.name = "Spot"}); }}, 400},
        {"Props/Construction/Site",
         {"ConstructionSite",
          [](GameObject& r) {
              Model(r, "Construction/Site", [](MeshBuilder& b) { Add(b, ConstructionSite{}); });
          }},
         3200},
        {"Props/Doors/Door",
         {"Door",
          [](GameObject& r) {
              // The frame is static, but the leaf is a child with a non-static model, so it can
              // turn on its own.
              Model(
                  r, "Door/Frame", [](MeshBuilder& b) { Add(b, DoorFrame{}); }, true);
              // The leaf's origin sits 0.75 to the side, half its 1.5 width, and the -70 degrees
              // turn it about that point.
              Model(Child(r, "Leaf", {.position = {-0.75f, 0, 0.1f}, .rotation = {0, -70, 0}}), "Door/Leaf",
                    [](MeshBuilder& b) { Add(b, DoorLeaf{.width = 1.5f}); });
          }},
         600},
        Scenery("Garden", 4600, AddGarden),
        Scenery("Road", 600, [](MeshBuilder& b) { Add(b, Road{}); }),
        Scenery("Fence", 1100, [](MeshBuilder& b) { Add(b, Fence{}); }),
        Scenery("Path", 400, [](MeshBuilder& b) { Add(b, Path{}); }),
        Scenery("Lawn", 450, [](MeshBuilder& b) { Add(b, Lawn{}); }),
        Scenery("TreeRound", 450, [](MeshBuilder& b) { Add(b, Tree{}); }),
        Scenery("TreePine", 400,
                [](MeshBuilder& b) { Add(b, Tree{.kind = TreeKind::Pine, .height = 3.6f}); }),
        Scenery("TreeBlossom", 600, [](MeshBuilder& b) { Add(b, Tree{.kind = TreeKind::Blossom}); }),
        Scenery("Bush", 450, [](MeshBuilder& b) { Add(b, Bush{.flower = Paint::Blush}); }),
        Scenery("FlowerBed", 600, [](MeshBuilder& b) { Add(b, FlowerBed{}); }),
        Scenery("LampPost", 320, [](MeshBuilder& b) { Add(b, LampPost{}); }),
        Scenery("Bench", 200, [](MeshBuilder& b) { Add(b, Bench{}); }),
    };
    // The lobby's furnishings, placed by the inn's plan.
    const std::vector<PropEntry> lobby{
        Lobby("PlantTall", 400, [](MeshBuilder& b) { Add(b, Plant{.height = 1.6f, .tall = true}); }),
        Lobby("PlantBush", 450, [](MeshBuilder& b) { Add(b, Plant{.flower = Paint::Blush}); }),
        Lobby("Sofa", 1100,
              [](MeshBuilder& b) { Add(b, Sofa{.seats = 3, .body = Paint::Sky, .cushion = Paint::Snow}); }),
        Lobby("Armchair", 900, [](MeshBuilder& b) { Add(b, Sofa{.seats = 1, .body = Paint::Coral}); }),
        Lobby("Rug", 200,
              [](MeshBuilder& b) {
                  Add(b, Rug{.size = {5, 2.6f}, .field = Paint::Violet, .stripe = Paint::VioletDark});
              }),
        Lobby("RugRound", 360,
              [](MeshBuilder& b) {
                  Add(b, Rug{.size = {2.4f, 2.4f}, .field = Paint::Mint, .round = true});
              }),
        Lobby("LowTable", 400,
              [](MeshBuilder& b) {
                  Add(b, Table{.size = {1.2f, 0.45f, 0.7f}, .round = true});
              }),
        Lobby("FloorLamp", 300, [](MeshBuilder& b) { Add(b, Lamp{.height = 1.7f}); }),
        Lobby("Bookshelf", 500, [](MeshBuilder& b) { Add(b, Bookshelf{}); }),
        Lobby("Aquarium", 600, [](MeshBuilder& b) { Add(b, Aquarium{}); }),
    };
    entries.insert(entries.end(), lobby.begin(), lobby.end());
    for (const InteriorLook& look : InteriorLooks::All()) {
        // An id of "Level1_Basic" gives the object name "Interior_Level1_Basic". The function
        // holds a reference to the look, not a copy, so the looks must stay in place for as long
        // as the rows are used.
        entries.push_back({"Props/Interiors/" + look.id,
                           {"Interior_" + look.id, [&look](GameObject& r) { BuildInterior(r, look); }},
                           8000});
    }
    return entries;
}

const std::vector<PropEntry>& Rows() {
    // Built on the first call and not changed afterwards, so spans and pointers into it stay valid
    // until the program ends. The language runs this initialiser once even if several threads
    // arrive together.
    static const std::vector<PropEntry> rows = Entries();
    return rows;
}

}  // namespace

std::span<const PropEntry> PropCatalog::All() {
    return Rows();
}

// Scans the rows in order for an exact, case-sensitive match, so the first would win if two rows
// shared a path. The result points into the table itself and is not the caller's to free.
const PropEntry* PropCatalog::Find(const std::string& path) {
    for (const PropEntry& entry : Rows()) {
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

void PropCatalog::Register() {
    // Run this before asking the library for one of these paths; it also builds the table if
    // nothing has read it yet.
    for (const PropEntry& entry : Rows()) engine::BlueprintLibrary::Register(entry.path, entry.blueprint);
}

}  // namespace content
