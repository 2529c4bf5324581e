#pragma once
// The ice-cream stand: a cart with a counter spot in front for the guest, a spot behind for
// the server, and the stand's own line of guests. Its object tree:
//
//     IceCreamStand
//       Cart           the cart, merged with the scenery
//       Counter        a spot before the counter, where the guest being served stands
//       Staff          a spot behind the cart, where the server stands
//       Lineup         Slot_0 .. Slot_4, leading up to the counter
//       Spawner        where the stand's guests appear, at the far end of the line
//       CashStack      (Cash.h)
//
// The cone handed over is the blueprint "Props/IceCream/Cone"; its origin goes in the
// guest's hand.
#include "engine/scene/GameObject.h"

namespace content {

void BuildIceCreamStand(engine::GameObject& root);
void BuildIceCreamCone(engine::GameObject& root);

}  // namespace content
