#pragma once
// A toilet block: a waiting line in front of a row of stalls. It opens kOpenRealSeconds
// after it starts (ADD_SLOT_ROOM then shows the storage and refreshes the stall registry);
// from then on leaving guests may join its line while the line has a free slot. Every
// kSendSeconds (scaled, after a first kFirstSendSeconds) the head of the line is sent to
// the first free usable stall, which is reserved for that guest while it walks.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "world/rooms/Room.h"
#include "world/states/ObjectState.h"

class Customer;
class NPCLineupController;
class ToaletStateController;

class ToaletController : public Room {
  public:
    static constexpr float kOpenRealSeconds = 2;
    static constexpr float kFirstSendSeconds = 2;
    static constexpr float kSendSeconds = 1.5f;

    std::vector<engine::Ref<ToaletStateController>> toaletControllers;  // the stalls, in scene order
    engine::Ref<NPCLineupController> npcLineupController;
    bool isAvailable = false;

    void Start() override;
    bool IsAvailable() const { return isAvailable; }
    // The line has a free slot.
    bool IsAvailableSlot() const;
    void AddToLineup(Customer* guest, ObjectState moveState, ObjectState idleState, float speed);
    // The first stall, in order, that is usable and free; none without one.
    ToaletStateController* GetAvailableToaletState() const;
    // The first stall waiting for supplies that nobody has claimed.
    ToaletStateController* GetFillToaletState() const;
    // Sends the line's head to a free stall when both are there.
    void SendNextGuest();
    const std::vector<engine::Ref<ToaletStateController>>& ToaletControllers() const {
        return toaletControllers;
    }

  private:
    engine::Routine MoveCustomerToFrontDesk();
};
