#pragma once
// Chooses the scale factor of the overlay canvas on its object: a constant one, or one
// that fits a reference layout to the screen, blending in log space between matching the
// width (0) and matching the height (1).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit on a screen of this size (pixels).
    float ScaleFor(Vec2 screen) const;
};

}  // namespace engine
