#pragma once
// A scene object that answers a tap on its collider (through CameraRaycast).
#include "engine/base/Math.h"

namespace engine {
class GameObject;
}

namespace Controller::Tap {

class ITapable {
  public:
    virtual ~ITapable() = default;
    virtual void TapToSceneNode(engine::GameObject& target, engine::Vec3 hitPosition) = 0;
};

}  // namespace Controller::Tap
