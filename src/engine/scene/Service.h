#pragma once
// A world-wide service (physics, navigation, tweens, drawing...) that the frame loop
// calls at fixed points. Services are called in the order they were added.
namespace engine {

class Service {
  public:
    virtual ~Service() = default;
    virtual void OnInput() {}
    // After the components' FixedUpdate of one physics step: simulate, then contacts.
    virtual void OnPhysicsStep(float stepSeconds) {}
    // After the components' Update.
    virtual void OnUpdate() {}
    virtual void OnTweens() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnCameras() {}
    // After end-of-frame destruction.
    virtual void OnEndOfFrame() {}
    virtual void OnDraw() {}
};

}  // namespace engine
