#pragma once
// A billboard: whatever carries it faces the way the main camera faces, every physics step.
// It needs no call and no input.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class FacingFollowCamera : public engine::Component {
  public:
    // The main camera's object, looked for again while there is none.
    static engine::GameObject* CameraObject();
    void FixedUpdate() override;

  private:
    static inline engine::Ref<engine::GameObject> _cameraObject;
};
