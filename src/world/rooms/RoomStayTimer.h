#pragma once
// Ends a guest's stay: the room's template binds Begin to the bed's end action, and the
// room turns dirty once, the room level's `sleepDuration` (real seconds) after the
// guest's sleep ring has filled and it has tipped. A second Begin during the same stay
// changes nothing. A stay belongs to its guest: when the room has been handed to another
// guest meanwhile (the VIP takes its room over), the old stay ends nothing and the new
// guest's Begin times its own.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Customer;
class RoomController;

class RoomStayTimer : public engine::Component {
  public:
    static constexpr float kDefaultStaySeconds = 1;  // when the level has no row

    engine::Ref<RoomController> room;  // the room on this object when unset

    void Begin();
    bool IsPending() const { return pending_; }

  private:
    float StaySeconds() const;
    bool pending_ = false;
    unsigned stay_ = 0;            // counts the stays begun, so that a stale one is known
    engine::Ref<Customer> guest_;  // whose stay is timed
};
