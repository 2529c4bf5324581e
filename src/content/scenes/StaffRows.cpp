/*
 * Ties the plan's "Staff" and "Storage" rows to the slots they become: each builder copies a row's
 * fields into a slot description and adds that slot under the parent. The templates are registered
 * first, and the storage slot names its room by the same kStorageTemplate key.
 */
#include "content/scenes/StaffRows.h"

#include "content/cast/StaffRigging.h"
#include "content/progression/RoomSlots.h"
#include "content/progression/StaffSlots.h"
#include "content/props/Storage.h"
#include "content/scenes/InnLayout.h"
#include "engine/scene/Blueprint.h"

namespace content {

void RegisterStaffRows() {
    RegisterHiredStaffTemplates();
    engine::BlueprintLibrary::Register(kStorageTemplate, {"Storage", BuildStorage});
    InnLayout::SetBuilder("Staff", [](engine::GameObject& parent, const LayoutRow& row) {
        AddStaffSlot(
            &parent,
            {.id = row.id, .variant = row.variant, .pad = row.at, .home = row.to, .facing = row.turn});
    });
    InnLayout::SetBuilder("Storage", [](engine::GameObject& parent, const LayoutRow& row) {
        AddSideRoomSlot(
            &parent,
            {.id = row.id, .room = kStorageTemplate, .icon = "📦", .position = row.at, .facing = row.turn});
    });
}

}  // namespace content
