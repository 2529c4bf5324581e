#pragma once
// Spirals its direct children into the world's origin: every frame each turns about the
// origin around the up axis and closes in on it. Before its first frame it logs each
// child's collider and renderer sizes.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class SpiralEffect : public engine::Component {
  public:
    float rotateAngle = 1;    // degrees a frame
    float timeOffset = 0.1f;  // share of the way in per second of game time

    void Start() override;
    void Update() override;
    // Spherical interpolation of two points seen from the origin: the direction turns and
    // the length changes evenly.
    static engine::Vec3 SlerpPoint(engine::Vec3 from, engine::Vec3 to, float t);
};
