#pragma once
// A stall's hinged door: swings to openRotation (local Euler degrees) and back to closed.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class DoorController : public engine::Component {
  public:
    float duration = 0.2f;  // seconds of a swing, scaled time
    engine::Vec3 openRotation{0, -90, 0};

    void OpenDoor();
    void CloseDoor();
};
