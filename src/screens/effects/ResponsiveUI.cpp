/*
 * Applies one of two match values to the canvas scaler, picked by screen shape.
 */
#include "screens/effects/ResponsiveUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

float ResponsiveUI::MatchFor(engine::Vec2 screen) {
    constexpr float kLandscapeRatio = 1.5f;
    // 1920 x 1080 is 1.78 and gives 0.5; exactly 1.5 still gives 0.75, as does a zero height.
    return screen.y > 0 && screen.x / screen.y > kLandscapeRatio ? 0.5f : 0.75f;
}

void ResponsiveUI::UpdateCanvasScaler() {
    if (!canvasScaler) canvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (canvasScaler) canvasScaler->matchWidthOrHeight = MatchFor(engine::Canvas::ScreenSize());
}
