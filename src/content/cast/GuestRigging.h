#pragma once
// Gives a guest's model what the game needs of a guest. Added to the root of every
// Customers/<guest kind> template:
//
//     <guest kind>        tag "Customer"; a trigger capsule, a navigation agent, the mover,
//                         the guest and its character
//       States            one child per state the game asks of a guest (Idle, Move, Run,
//                         Lay, Appear, Waving, Happy, Salute)
//       Model             the lying state lifts it onto the mattress
#include "engine/scene/GameObject.h"

namespace content {

void RigGuest(engine::GameObject& root);

// Gives a car's model what the car park needs of a car: tag "Car", a navigation agent as
// wide as the car, the mover, a Customer and its character with the Idle and Move states
// the car's clips play.
void RigCar(engine::GameObject& root);

}  // namespace content
