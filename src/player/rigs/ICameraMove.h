#pragma once
// A member of a follow rig: it moves to where the rig tells it and reports where it is.
#include "engine/base/Math.h"

namespace Camera_Module::Interface {

class ICameraMove {
  public:
    virtual ~ICameraMove() = default;
    virtual void ExecuteMoveCamera(engine::Vec3 pos, float duration) = 0;
    virtual engine::Vec3 GetMemberPosition() = 0;
};

}  // namespace Camera_Module::Interface
