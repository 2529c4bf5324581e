#pragma once
// A drag-to-pan rig for a perspective camera over a plane: a held finger drags the plane
// under it, within limits around a target; two fingers or the wheel move the camera
// up and back. While locked (the default) or zoomed in it does nothing by touch; it also
// jumps to a set view of its target and back to the game's view, and zooms in on a point.
#include <functional>

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

class PerspectivePanCamera : public engine::Component {
  public:
    static constexpr float kPinchPerPixel = 0.01f;

    engine::Ref<engine::Camera> cam;
    float groundZ = 0;
    engine::Ref<engine::GameObject> targetObj;
    engine::Vec3 restrictMin{0};
    engine::Vec3 restrictMax{0};
    float zoomOutMin = 80;  // lowest camera height a zoom may leave
    float zoomOutMax = 156;
    engine::Vec3 planeDirection{0, 0, 1};
    float damping = 1;
    float distance = 1;
    float zoomInOffset = 3;
    engine::Vec3 zoomOffset{20, 30, 0};
    // The target view's pose, as a template in the scene holds it.
    engine::Ref<engine::GameObject> cameraBlueprint;

    bool IsLock() const { return isLock; }
    void SetIsLock(bool value) { isLock = value; }
    bool IsZoomedIn() const { return zoomIn; }

    void Awake() override;
    void Update() override;
    void Zoom(float increment);
    // Where the ray through the pointer meets the plane through (0, 0, z).
    engine::Vec3 GetWorldPosition(float z) const;
    void ChangeLightStatus(bool isEnable);
    void MoveCameraToTarget();
    void MoveCameraToGameplay();
    void ZoomIn(engine::Vec3 position, float duration, std::function<void()> endAction);
    void ZoomOut(float duration, std::function<void()> endAction);
    void MoveCamera(engine::Vec3 position, float duration);

  private:
    bool zoomIn = false;
    bool isLock = true;
    engine::Vec3 touchStart{0};
    engine::Vec3 startPosition{0};
    engine::Vec3 gamePlay{0};
    engine::Tween move_;
};
