#pragma once
// A pan-and-pinch rig for the orthographic camera it sits on: a held finger slides the view
// toward where it was pressed, two fingers or the wheel zoom. Game time.
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class OrthographicPanCamera : public engine::Component {
  public:
    static constexpr float kPinchPerPixel = 0.01f;

    float zoomOutMin = 1;
    float zoomOutMax = 8;
    float damping = 1;
    float distance = 1;
    engine::Vec3 velocity{0};

    void Awake() override;
    void Update() override;
    // Orthographic size less `increment`, within [zoomOutMin, zoomOutMax].
    void Zoom(float increment);

  private:
    engine::Vec3 touchStart{0};
    engine::Ref<engine::Camera> camera_;
    engine::Vec3 WorldPoint(engine::Vec2 screen) const;
};
