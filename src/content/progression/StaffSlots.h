#pragma once
// Staff slots as the scene places them: a pay pad and, apart from it, the place where the
// hired staff member stands (its home). The slot's object is its staff position
// (CleanerNPCPosition for a room attendant, OtherNPCPosition for every other job):
//
//     <id>                   the position and its pad's trigger; no tag, always active
//       TimerBuild           the pad as seen (Pad.h), dressed as a room slot's pad
//                            (RoomSlots.h) with the job's icon and the caption "Hire"
//       Unlock               the marker around a pad that can be bought now
//       Home                 where the staff member stands, at the row's `to`, facing -z; once hired,
//                            the member made from "Staff/Hired/<variant>" (StaffRigging.h)
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace content {

struct StaffSlot {
    std::string id;        // "NPC_1"
    std::string variant;   // "Attendant", "Receptionist", "Supplier", "Parking", "IceCream"
    engine::Vec3 pad{0};   // the middle of the pad
    engine::Vec3 home{0};  // where the staff member stands
    float facing = 0;      // degrees about y, of the pad
};

engine::GameObject& AddStaffSlot(engine::GameObject* parent, const StaffSlot& slot);

}  // namespace content
