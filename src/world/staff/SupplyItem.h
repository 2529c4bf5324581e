#pragma once
// Handing a new supply item to a backpack, as the shelf and the player's pick-up do: the
// item is made at `madeAt`, moved under the backpack and pushed, so it jumps from the shelf
// onto the carrier's back.
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"

class BackpackController;
class TimingObjectiveDestination;

namespace engine {
class Collider;
}

namespace staff {

// The backpack of `other` when a supply spot may load it now: the tag is the spot's, the
// spot serves nobody else, and the backpack has room. Null otherwise.
BackpackController* LoadableBackpack(const TimingObjectiveDestination& spot, engine::Collider& other,
                                     const char* tag);

engine::GameObject* GiveSupplyItem(const engine::Blueprint* item, engine::Transform& madeAt,
                                   BackpackController& backpack);

}  // namespace staff
