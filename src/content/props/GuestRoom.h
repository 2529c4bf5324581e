#pragma once
// A guest room: the template a room's controller lives on. Its object tree, which the
// room code relies on (positions in RoomLayout.h):
//
//     <name>
//       Shell              floor and low walls, merged with the scenery
//         Wall (x5)        solid blockers of walkers and of the navigation mesh; the
//                          doorway in the front wall stays open
//       BedSpot            a spot (Spot.h) at the foot of the bed, where the guest walks to;
//                          its bed faces Down, so a sleeper turns to face world +z: stand
//                          the room turned 180 degrees (doorway toward +z) for the sleeper
//                          to lie along the bed
//         LiePoint         where the guest lies, on the mattress, facing the foot
//       SpecialSpot        a spot for special requests, hidden
//       CleanSpots
//         Clean_0 .. 3     a spot per piece of mess, by clean type, hidden; facing the mess
//       CashStack          (Cash.h)
//       Sign               the "needs cleaning" sign, hidden
//       Effects            all hidden until a guest sleeps or something happens:
//         Sleep            Zs over the pillow          (room effect 0)
//         Request          hearts over the bed          (room effect 1)
//         Cleaned          a sparkle when the last mess is gone
//         Unlock, Upgrade  confetti when bought or raised
//         Wrecked          dust when the room breaks
//       CameraZone         a trigger over the whole room
//       Decorator          where interiors go:
//         Interior_<id>    the look shown (InteriorLook.h)
//         Interior_Broken  the wrecked look, hidden
#include <string>

#include "content/props/InteriorLook.h"
#include "engine/scene/GameObject.h"

namespace content {

struct GuestRoom {
    std::string name = "GuestRoom";
    const InteriorLook* look = nullptr;  // the level-1 look when null
    int skinLevel = 1;                   // the player level the walls and floor are dressed for
    bool vip = false;
};

void BuildGuestRoom(engine::GameObject& root, const GuestRoom& room);

}  // namespace content
