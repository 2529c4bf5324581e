#pragma once
// The ice-cream stand: a cart standing side-on to the road (local -z), with the counter
// toward -x where the guest stands, the server's spot on the far side, and the stand's own
// line of guests running down to the road. Its object tree:
//
//     IceCreamStand
//       Cart           the cart, merged with the scenery
//       Counter        a zone (no ring) before the counter, where the guest being served stands
//       Staff          a spot behind the cart, where the server stands and the ring fills
//       Lineup         Slot_0 .. Slot_4, leading up to the counter
//       Spawner        on the road (local -z), where the stand's guests appear
//       Exit           on the road beside it, where they leave once served
//       CashStack      (Cash.h)
//       Body           the cart's solid box; CartBlock cuts it out of the navigation mesh
//       Ground         the walkable ground from the road up to the counter
//
// The cone handed over is the blueprint "Props/IceCream/Cone"; its origin goes in the
// guest's hand.
#include "engine/scene/GameObject.h"

namespace content {

void BuildIceCreamStand(engine::GameObject& root);
void BuildIceCreamCone(engine::GameObject& root);

}  // namespace content
