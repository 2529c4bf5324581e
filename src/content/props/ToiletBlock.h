#pragma once
// A toilet block: a row of stalls with a waiting line in front. Its object tree:
//
//     <name>
//       Shell            floor and low walls, merged with the scenery
//       Stalls
//         Stall_0 .. n   one stall each, in order along +x:
//           Door         hinged at its left edge; turned about y to swing open
//           UseSpot      a spot inside the stall, where a guest stands
//           FillSpot     a spot before the stall, where supplies are put in; hidden
//           Effects      Use (bubbles while in use) and Done (a sparkle), hidden
//       Lineup           Slot_0 .. Slot_4, along the front of the block
//       CashStack        (Cash.h), shared by the stalls
//
// Stalls serve whoever touches them: the line and the walk to a stall keep in front of the
// stalls, never through another one.
#include <string>

#include "engine/scene/GameObject.h"

namespace content {

struct ToiletBlock {
    std::string name = "WC";
    int stalls = 3;
    int skinLevel = 1;
};

void BuildToiletBlock(engine::GameObject& root, const ToiletBlock& block);

}  // namespace content
