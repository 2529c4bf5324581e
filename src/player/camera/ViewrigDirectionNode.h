#pragma once
// Placed virtual cameras that the tours raise. A direction node joins the priority tour
// with its own view length; a special node only joins the special-objective list. Either
// takes the virtual camera on its own object when none is set.
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ViewrigDirectionNode : public engine::Component {
  public:
    engine::Ref<engine::VirtualCamera> viewrigVirtualCamera;
    float timeSpeed = 1;  // real seconds this camera is shown; it sets the tour's pace

    void Start() override;
    void PushCameraToQueue();
};

class SpecialViewrigDirectionNode : public engine::Component {
  public:
    engine::Ref<engine::VirtualCamera> viewrigVirtualCamera;

    void Start() override;
    void PushCameraToQueue();
};
