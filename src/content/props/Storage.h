#pragma once
// The storage: a shelf of supplies served to cleaning staff, a crate where the player picks
// supplies up and a recycle bin for what the player throws away. Its object tree:
//
//     Storage
//       Shelf          a spot before the shelf (Spot.h), its model on the child Model;
//                      it loads cleaning staff with supplies
//         ItemPoint    where a new supply item is made, on top of the shelf
//       PickUp         a spot before the crate, with Model and ItemPoint the same way
//       Bin            a spot before the bin, with Model and ItemPoint (where thrown
//         Title        items land), and an anchor above the bin for its label
//
// A supply item (one roll) is the blueprint "Props/Supplies/Roll".
#include "engine/scene/GameObject.h"

namespace content {

void BuildStorage(engine::GameObject& root);
void BuildSupplyRoll(engine::GameObject& root);

}  // namespace content
