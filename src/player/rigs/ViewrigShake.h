#pragma once
// Shakes a virtual camera: the noise's amplitude starts at the given intensity and falls in
// a straight line to nothing over the given seconds of scaled game time.
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"

class ViewrigShake : public engine::Component {
  public:
    // The last one that woke.
    static ViewrigShake* Instance() { return instance_.Get(); }

    void Awake() override;
    void ShakeCamera(float intensity, float time);
    void LateUpdate() override;
    bool IsShaking() const { return shakeTimer > 0; }

  private:
    static inline engine::Ref<ViewrigShake> instance_;
    engine::Ref<engine::VirtualCamera> camera_;
    float shakeTimer = 0;
    float shakeTimerTotal = 0;
    float startingIntensity = 0;
};
