#pragma once
// A toilet block, as a leaving guest sees it: a waiting line that takes guests while it
// has a free slot, once the block is available. (Its stalls and their supplies are built
// on top of this.)
#include "engine/scene/Ref.h"
#include "world/rooms/Room.h"
#include "world/states/ObjectState.h"

class Customer;
class NPCLineupController;

class ToaletController : public Room {
  public:
    engine::Ref<NPCLineupController> npcLineupController;
    bool isAvailable = false;  // set by the block once it works

    bool IsAvailable() const { return isAvailable; }
    // The line has a free slot.
    bool IsAvailableSlot() const;
    void AddToLineup(Customer* guest, ObjectState moveState, ObjectState idleState, float speed);
};
