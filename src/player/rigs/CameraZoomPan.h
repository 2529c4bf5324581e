#pragma once
// Drags and zooms an orthographic main camera over a flat map lying in the x-y plane, and
// keeps the view inside the map's edges.
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

class CameraZoomPan : public engine::Component {
  public:
    float zoomStep = 1;  // world units of orthographic size a step
    float minCamSize = 2;
    float maxCamSize = 8;
    engine::Ref<engine::MeshRenderer> mapRenderer;

    void Awake() override;
    void Update() override;
    void ZoomIn();
    void ZoomOut();
    // The position the view may take nearest to `target`.
    engine::Vec3 ClampCamera(engine::Vec3 target) const;

  private:
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;
    engine::Vec3 dragOrigin{0};
    engine::Ref<engine::Camera> cam;
    void Zoom(float change);
};
