/*
 * Turns one row of look data into objects: a single furniture model, a table node with pieces of
 * mess and their tidy counterparts, and a billiard table where the look asks for one. AddInterior
 * makes and names the root, then BuildInterior fills it. The nodes stay at the room's origin, so
 * layout positions can be used as they are.
 */
#include <fmt/format.h>

#include "content/props/Billiard.h"
#include "content/props/InteriorLook.h"
#include "content/props/PropKit.h"
#include "content/props/RoomLayout.h"
#include "content/props/models/Clutter.h"
#include "world/rooms/TableController.h"

namespace content {

namespace {

// Offsets `at` by the layout position `base`.
Placement Around(engine::Vec3 base, const Placement& at) {
    // Only the positions add up; rotation and scale pass through. The broken look's {0.1, 0.02, 0}
    // thus shifts its bed slightly from the layout's place, and a default placement leaves the bed
    // exactly on it.
    return {.position = base + at.position, .rotation = at.rotation, .scale = at.scale};
}

void AddFurniture(MeshBuilder& b, const InteriorLook& look) {
    Add(b, look.bed, Around(room::kBed, look.bedAt));
    Add(b, look.table, {.position = room::kTable});
    for (const Placed& placed : look.furniture) {
        // The lambda is compiled for every alternative of Furnishing, so a new kind of furniture
        // needs a matching Add before this builds.
        std::visit([&](const auto& item) { Add(b, item, placed.at); }, placed.item);
    }
    if (look.mess) return;
    // A wrecked room: boards, stains, a crack and a web in the corner.
    Add(b, Debris{.kind = DebrisKind::Stain}, {.position = {0.3f, 0, -1.2f}});
    Add(b, Debris{.kind = DebrisKind::Stain, .size = 0.7f},
        {.position = {2.2f, 0, 2.2f}, .rotation = {0, 70, 0}});
    Add(b, Debris{.kind = DebrisKind::Boards}, {.position = {1.6f, 0, -1.8f}, .rotation = {0, 30, 0}});
    Add(b, Debris{.kind = DebrisKind::Boards, .size = 0.8f},
        {.position = {-2.4f, 0, -1.6f}, .rotation = {0, -50, 0}});
    Add(b, Debris{.kind = DebrisKind::Crack, .size = 2},
        {.position = {-0.6f, 0, -2.4f}, .rotation = {0, 15, 0}});
    Add(b, Debris{.kind = DebrisKind::Cobweb, .size = 1.2f}, {.position = {2.9f, 0.55f, 3.18f}});
    Add(b, Debris{.kind = DebrisKind::Cobweb}, {.position = {-2.9f, 0.5f, 3.18f}});
}

struct MessRow {
    Trash trash;
    float facing;
    bool tidy;  // something shows here once it is clean
    // Read only when `tidy` is true; the other rows hold a filler value.
    TidyKind tidyKind;
};

// By clean type, in the layout's order.
constexpr MessRow kMess[room::kTrashCount]{
    {{TrashKind::Dishes}, 0, true, TidyKind::Vase},
    {{TrashKind::Paper}, 20, false, TidyKind::Vase},
    {{TrashKind::Puddle}, -15, false, TidyKind::Vase},
    {{TrashKind::Clothes}, 30, true, TidyKind::Towels},
};

}  // namespace

engine::GameObject& AddInterior(engine::GameObject& parent, const InteriorLook& look) {
    engine::GameObject& root = Child(parent, "Interior_" + look.id);
    BuildInterior(root, look);
    return root;
}

void BuildInterior(engine::GameObject& root, const InteriorLook& look) {
    Model(Child(root, "Furniture"), "Interior/" + look.id,
          [&look](MeshBuilder& b) { AddFurniture(b, look); });
    engine::GameObject& table = Child(root, "Table");
    // Added even for a look without mess, whose list of trash then stays empty.
    auto* mess = table.AddComponent<TableController>();
    if (look.mess) {
        for (int i = 0; i < room::kTrashCount; ++i) {
            const MessRow& row = kMess[i];
            const Placement at{.position = room::kTrash[i], .rotation = {0, row.facing, 0}};
            engine::GameObject& trash = Child(table, fmt::format("Trash_{}", i), at);
            // Mess lies low: its shadow would not show, and costs a shadow draw.
            Model(trash, fmt::format("Trash/{}", i), [row](MeshBuilder& b) {
                Add(b, row.trash);
            }).castShadows = false;
            // A room starts clean: the mess is hidden, while the tidy object below is left showing
            // at the same placement.
            trash.SetActive(false);
            auto* piece = trash.AddComponent<TrashController>();
            piece->typeTrash = static_cast<CleanType>(i);
            mess->trashInsideTable.emplace_back(piece);
            if (!row.tidy) continue;
            const Paint accent = look.accent;
            engine::GameObject& tidy = Child(table, fmt::format("Tidy_{}", i), at);
            // The accent is part of the name because it changes the model; the trash looks the
            // same in every interior, so its index is enough.
            Model(tidy, fmt::format("Tidy/{}/{}", i, Palette::Name(accent)),
                  [row, accent](MeshBuilder& b) { Add(b, Tidy{.kind = row.tidyKind, .accent = accent}); });
            piece->cleanObjects.emplace_back(&tidy);
        }
    }
    if (look.billiard)
        AddBilliard(root, BilliardTable{.size = room::kBilliardSize}, {.position = room::kBilliard});
}

}  // namespace content
