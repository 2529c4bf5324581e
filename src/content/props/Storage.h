#pragma once
// The storage: a shelf of supplies served to cleaning staff, a crate where the player picks
// supplies up and a recycle bin for what the player throws away. Its object tree:
//
//     Storage
//       Shelf          a spot before the shelf; the shelf's model on its child Model;
//         ItemPoint    where a new supply item is made, on the shelf
//       PickUp         a spot before the crate; ItemPoint on the crate
//       Bin            a spot before the bin; Title: an anchor above it for its label
//
// A supply item (one roll) is the blueprint "Props/Supplies/Roll".
#include "engine/scene/GameObject.h"

namespace content {

void BuildStorage(engine::GameObject& root);
void BuildSupplyRoll(engine::GameObject& root);

}  // namespace content
