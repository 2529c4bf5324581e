#pragma once
// A touch rig on a plane through its own object: one finger drags the plane under it, two
// pinch to move the camera toward or away from the first finger (within height bounds
// around where it started) and, with Rotate, twist the view about that finger.
#include <optional>

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class ScrollAndPinch : public engine::Component {
  public:
    static constexpr float kMaxZoomStep = 10;

    struct PlaneShape {
        engine::Vec3 normal{0, 1, 0};
        float distance = 0;  // the plane holds the points p with dot(normal, p) + distance = 0
        std::optional<engine::Vec3> Raycast(const engine::Ray& ray) const;
    };

    engine::Ref<engine::Camera> Camera;  // the main camera when unset
    bool Rotate = false;
    PlaneShape Plane;
    float DecreaseCameraPanSpeed = 1;
    float CameraUpperHeightBound = 10;
    float CameraLowerHeightBound = 10;

    void Awake() override;
    void Update() override;
    // The plane point under the touch's previous position minus the one under its current
    // position; zero when it did not move or a ray misses the plane.
    engine::Vec3 PlanePositionDelta(const engine::Touch& touch) const;
    std::optional<engine::Vec3> PlanePosition(engine::Vec2 screen) const;

  private:
    engine::Vec3 cameraStartPosition{0};
    void Pinch(const engine::Touch& first, const engine::Touch& second);
};
