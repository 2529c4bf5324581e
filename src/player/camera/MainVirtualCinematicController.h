#pragma once
// Tweens of the main virtual camera's field of view and angle, and their way back to the
// values the camera had before its first frame. Rooms narrow and tilt the view while the
// player stands in them; the arrival intro zooms. Tweens count scaled time.
#include "engine/base/Math.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

class MainVirtualCinematicController : public engine::Component {
  public:
    engine::Ref<engine::VirtualCamera> _camera;
    float defaultFov = 40;         // degrees, recorded at Start
    engine::Vec3 defaultAngle{0};  // Euler degrees, recorded at Start
    engine::Ease fovEffectType = engine::Ease::InOutSine;
    engine::Ease rotateEffectType = engine::Ease::InOutSine;

    void Start() override;

    engine::VirtualCamera* Camera() const { return _camera.Get(); }
    void ChangeFov(float fov, float duration);
    void ChangeAngle(const engine::Vec3& euler, float duration);
    // Both back to the recorded values, with the tweens' default ease.
    void ResetCamera(float duration);
};
