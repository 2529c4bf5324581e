#pragma once
// A billiard table as a prop: the table, its balls resting on the felt and a trigger in
// each pocket, played by the table's TableBillards (a shot sends the cue ball to the
// right, into the rack). Its object tree, which the billiard code relies on:
//
//     Billiard             TableBillards; Felt and Cushion children hold the balls
//       Balls
//         Ball_0 .. Ball_6    tag "Ball"; a sphere collider and a kinematic rigid body;
//                             Ball_0 is the cue ball
//       Pockets
//         Pocket_0 .. 5       a trigger in the pocket, with its Pocket
//           Vfx               a small burst, not playing, for a pocketed ball
#include "content/models/Placement.h"
#include "content/props/models/Furniture.h"
#include "engine/scene/GameObject.h"

namespace content {

engine::GameObject& AddBilliard(engine::GameObject& parent, const BilliardTable& table,
                                const Placement& at = {});

}  // namespace content
