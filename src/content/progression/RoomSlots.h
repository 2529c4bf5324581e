#pragma once
// Guest-room slots as the scene places them: a pay pad in front of the doorway and, behind
// it, the ground where the room is built. The slot's object is its room position
// (MainRoomPosition); its tree:
//
//     <id>                   the position and its pad's trigger; no tag, always active
//       TimerBuild           the pad as seen, hidden until the position offers it
//         Tile, Fill         (Pad.h)
//         Icon/Label/Canvas  a world-space canvas lying on the tile, with the icon
//         Price/Label/Canvas the same on the front half, with
//           Price            the remaining price, counting down as cash flows in
//           Level            the level caption ("+Unlock", "Upgrade Lv.2")
//       RoomSpot             where the room is built (positionBuildRoom)
//         Construction       the construction zone, shown while the slot is locked
//       <room>               once bought: an instance of "Rooms/GuestRoom" (GuestRoom.h)
//
// "Rooms/GuestRoom" is the guest room with a RoomDecorator on its Decorator, which lists
// the interior looks of levels 2 and 3 for the three upgrade choices; it restores the look
// saved for the room.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace content {

inline constexpr const char* kGuestRoomTemplate = "Rooms/GuestRoom";

struct RoomSlot {
    std::string id;            // "Room_2"
    engine::Vec3 position{0};  // the middle of the room
    float facing = 0;          // degrees about y; 0: the doorway looks toward -z
    float padDistance = 5.2f;  // from the middle of the room to the pad, out of the doorway
    std::string otherConditionId;
    int otherConditionLevel = 2;
};

// A side room's slot (toilet block, storage, car park, ice-cream stand): the same pad and
// ground, bought once through its row in the side-room table. `room` is the template built
// on the ground once it is bought; `unlock` (the marker "Unlock" under the slot) shows
// while the pad can be bought.
struct SideRoomSlot {
    std::string id;            // "WC_1", "Storage_1", "Parking_1", "IceCream_1"
    std::string room;          // the template built when it is bought
    std::string icon = "🚻";    // shown on the pad
    engine::Vec3 position{0};  // the middle of the built room
    float facing = 0;          // degrees about y; 0: the pad lies toward -z
    float padDistance = 4.2f;  // from the middle of the room to the pad
};

// The labels of a pad dressed with DressPad.
struct PadLabels {
    engine::Text* price = nullptr;
    engine::Text* level = nullptr;
};

// A world-space canvas of `size` canvas units on a holder at `position` under `anchor`,
// tilted `tilt` degrees about x: 0 stands upright facing -z, 90 lies face up.
engine::GameObject& WorldCanvas(engine::GameObject& anchor, engine::Vec2 size, engine::Vec3 position,
                                float tilt);
// A label of the pads' style on a world-space canvas.
engine::Text* FlatLabel(engine::GameObject& canvas, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, int fontSize, const std::string& text);
// Writes the icon in the ring of a pad's TimerBuild and the price with the level caption
// on its front half (the anchors of content/props/Pad.h).
PadLabels DressPad(engine::GameObject& timerBuild, const std::string& icon);

// Registers "Rooms/GuestRoom".
void RegisterRoomSlotTemplates();
// Adds the slot under `parent` (or at the scene's root when null).
engine::GameObject& AddRoomSlot(engine::GameObject* parent, const RoomSlot& slot);
engine::GameObject& AddSideRoomSlot(engine::GameObject* parent, const SideRoomSlot& slot);

}  // namespace content
