#include "content/scenes/SideRoomRows.h"

#include "content/progression/RoomSlots.h"
#include "content/progression/SideRoomTemplates.h"
#include "content/scenes/InnLayout.h"

namespace content {
namespace {

// From the middle of the room to its pad, on the road side, clear of the booth's window
// and of the stand's counter.
constexpr float kParkingPadDistance = 5.8f;
constexpr float kIceCreamPadDistance = 4.2f;

InnLayout::Builder SideRoom(const char* room, const char* icon, float padDistance) {
    return [room, icon, padDistance](engine::GameObject& parent, const LayoutRow& row) {
        AddSideRoomSlot(&parent, {.id = row.id,
                                  .room = room,
                                  .icon = icon,
                                  .position = row.at,
                                  .facing = row.turn,
                                  .padDistance = padDistance});
    };
}

}  // namespace

void RegisterSideRoomRows() {
    RegisterSideRoomTemplates();
    InnLayout::SetBuilder("Parking", SideRoom(kParkingTemplate, "🚗", kParkingPadDistance));
    InnLayout::SetBuilder("IceCream", SideRoom(kIceCreamTemplate, "🍦", kIceCreamPadDistance));
}

}  // namespace content
