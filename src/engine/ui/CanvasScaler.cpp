/*
 * Compares the screen with a reference layout and blends the two ratios as logarithms, unless a
 * constant factor is set.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const Vec2 reference = glm::max(referenceResolution, Vec2(1));
    screen = glm::max(screen, Vec2(1));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Twice the reference width and half its height give logs of 1 and -1; at match 0.5 they blend
    // to 0, a scale of 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
