#pragma once
// A virtual camera: a pose and a lens that the real camera can take. The CameraBrain on
// the real camera shows the live virtual camera with the highest priority and blends
// between them. A virtual camera can follow a target (a world offset, damped per axis),
// look at a target, and add smooth noise for shakes. Its own transform holds its pose:
// following moves it, while noise is added on top and never written back.
//
// Live means enabled on an active object; enabling one (or activating its object) counts
// as its activation, and among equal priorities the latest activated wins. Virtual
// cameras move in the camera phase, after LateUpdate, so a followed target has finished
// moving for the frame and the camera never lags a frame behind.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 40;  // vertical, degrees
};

// The shape of the noise; the gains on the camera scale it (a shake sets amplitudeGain).
struct NoiseProfile {
    Vec3 positionAmplitude{0};         // world units, per camera axis
    Vec3 rotationAmplitudeDegrees{0};  // pitch, yaw, roll
    float frequency = 1;               // swings a second
};

// What a virtual camera shows this frame, and what the brain writes to the camera.
struct CameraState {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;
};

class VirtualCamera : public Component {
  public:
    int priority = 10;
    Ref<GameObject> follow;
    Vec3 followOffset{0};   // world units from the followed object
    Vec3 followDamping{0};  // seconds, per world axis, to close 99% of a gap; 0 keeps up at once
    Ref<GameObject> lookAt;
    float lookAtDamping = 0;  // seconds to turn 99% of the way; 0 turns at once
    LensSettings lens;
    NoiseProfile noise;
    float amplitudeGain = 1;
    float frequencyGain = 1;

    bool IsLive() const { return isActiveAndEnabled(); }
    uint64_t activationOrder() const { return activation_; }
    // The pose and lens to show this frame: the transform plus noise.
    CameraState State() const;

    // Tweens of the lens and of the noise, owned by this camera (scaled time unless SetUpdate(true)).
    Tween TweenFieldOfView(float fieldOfView, float seconds);
    Tween TweenAmplitudeGain(float gain, float seconds);

    // Moves the camera after its targets; run by the camera service once a frame, on the
    // clock of the brain that shows it. The first move after activation jumps to the target.
    void UpdateCamera(float deltaSeconds, uint64_t frame);
    uint64_t updatedFrame() const { return updatedFrame_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    uint64_t activation_ = 0;
    uint64_t updatedFrame_ = 0;
    uint64_t seed_ = 1;
    bool snap_ = true;
    double noiseTime_ = 0;
    Vec3 noisePosition_{0};
    Vec3 noiseRotation_{0};
};

}  // namespace engine
