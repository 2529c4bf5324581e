#pragma once
// Ends a guest's stay: the room's template binds Begin to the bed's end action, and the
// room turns dirty once, the room level's `sleepDuration` (real seconds) after the
// guest's sleep ring has filled and it has tipped. A second Begin during the same stay
// changes nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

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
};
