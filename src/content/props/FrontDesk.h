#pragma once
// The reception: a counter with the lobby in front of it. Guests queue on the -z side and
// the receptionist stands behind the counter at +z. Its object tree:
//
//     FrontDesk          the FrontDeskController
//       Counter          the counter, its key board and a plant, merged with the scenery
//       Receptionist     a spot behind the counter where whoever serves stands; its Zone
//                        tells the desk who comes and goes
//       CheckIn_0        the check-in spot at the head of the line (the variant that counts
//                        check-ins for the daily quests); its ring fills while a guest
//                        checks in
//       Lineup_0         the NPCLineupController; Slot_0 .. Slot_4, from the counter out
//                        into the lobby, each turned toward the counter
//       CashStack        (Cash.h), beside the counter on the guests' side; check-ins pay here
//       NoRoomSign       shown while no room is free, hidden
//
// A lobby spawner is not part of the desk: the scene places one and points it at Lineup_0.
#include "engine/scene/GameObject.h"

namespace content {

void BuildFrontDesk(engine::GameObject& root);

}  // namespace content
