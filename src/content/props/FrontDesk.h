#pragma once
// The reception: a counter with the lobby in front of it. Guests queue on the -z side and
// the receptionist stands behind the counter at +z. Its object tree:
//
//     FrontDesk
//       Counter          the counter, its key board and a plant, merged with the scenery
//       Receptionist     a spot behind the counter where whoever serves stands
//       CheckIn_0        the check-in spot at the head of the line; its ring fills while a
//                        guest checks in
//       Lineup_0         Slot_0 .. Slot_4, from the counter out into the lobby
//       CashStack        (Cash.h), beside the counter on the guests' side
//       NoRoomSign       shown while no room is free, hidden
#include "engine/scene/GameObject.h"

namespace content {

void BuildFrontDesk(engine::GameObject& root);

}  // namespace content
