#pragma once
// The common base of guest rooms and toilet blocks: whether the room is clean and
// whether somebody has been assigned to it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Room : public engine::Component {
  public:
    bool isClean = true;
    bool roomAssigned = false;

    virtual bool RoomClean() const { return isClean; }
    virtual bool RoomOpen() const { return isClean && !roomAssigned; }
    virtual void RoomAssigned(engine::GameObject* by) { roomAssigned = true; }
};
