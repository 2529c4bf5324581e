#pragma once
// A room's camera zone: a trigger that tilts and narrows the main camera while the
// player's body (tag "Manager") stands in it, and puts the camera back when the player
// leaves. Inside the zone the camera can be shaken; the shake fades to nothing over its
// time (scaled), also after the player has left.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MainVirtualCinematicController;

class CameraColiderController : public engine::Component {
  public:
    static constexpr const char* kPlayerTag = "Manager";

    engine::Ref<MainVirtualCinematicController> mainVirtualCamera;  // found on first use
    float cameraFoV = 30;                                           // degrees
    engine::Vec3 cameraAngle{60, 30, 0};                            // Euler degrees
    float duration = 0.5f;                                          // seconds of scaled time
    bool isFocusRoom = false;
    float shakeTimer = 0;
    float shakeTimerTotal = 0;
    float startingIntensity = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LateUpdate() override;

    // Ignored unless the player is in this zone: sets the main camera's noise to
    // `intensity`, fading linearly to 0 over `time` seconds.
    void ShakeCamera(float intensity, float time);

  private:
    MainVirtualCinematicController* MainCamera();
};
