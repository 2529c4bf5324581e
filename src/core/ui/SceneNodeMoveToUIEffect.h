#pragma once
// Sends a scene object toward a screen element: it flies to the point just in front of
// the camera under that element while shrinking to half size.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class SceneNodeMoveToUIEffect : public engine::Component {
  public:
    static constexpr float kSeconds = 2;  // of game time, for the move and the shrink
    static constexpr float kEndScale = 0.5f;
    static constexpr float kBeyondNearPlane = 1;  // world units in front of the near plane

    // An element of an overlay canvas, whose world position is in screen pixels.
    engine::Ref<engine::GameObject> uiElement;
    engine::Ref<engine::Camera> mainCamera;  // the main camera when unset

    void MoveToUI();

  private:
    engine::Routine Fly(engine::Vec3 from, engine::Vec3 to, engine::Vec3 fromScale);
    engine::RoutineHandle flight_;
};
