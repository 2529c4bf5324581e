#pragma once
// Fits a canvas of the 1080 x 1920 reference layout to the screen when it wakes: screens
// relatively taller than the reference match the width, relatively wider ones (tablets)
// match the height, so the layout is never cut at the sides.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class AutoScalerCanvas : public engine::Component {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // 1 (match height) when the screen is wider than the reference shape, else 0.
    static float MatchFor(engine::Vec2 screen);
    void Awake() override;
};
