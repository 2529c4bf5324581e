#pragma once
// The car park: a row of marked bays, a booth with a barrier, and the lane cars queue in.
// Cars come up a driveway from the road (local -z), then along -x toward the barrier.
// Its object tree:
//
//     CarPark
//       Lot            the asphalt and its bays, merged with the scenery
//       Booth          a spot at the booth's window, where whoever serves stands; the
//                      booth's model on its child Model
//       Barrier        the post
//         Arm          pivot at the top of the post; turn it about z to lift the arm
//       CarLine        Slot_0 .. Slot_4 along the lane, slot 0 at the barrier
//       CarEnd         where a car that has paid drives to
//       CarSpawner     on the road, at the foot of the driveway: where cars appear
//       Bays           Bay_0 .. Bay_3, the middle of each bay, facing into it
//       CashStack      (Cash.h), by the booth
//       Lane, Driveway ground of the navigation mesh that cars drive on
#include "engine/scene/GameObject.h"

namespace content {

void BuildCarPark(engine::GameObject& root);

}  // namespace content
