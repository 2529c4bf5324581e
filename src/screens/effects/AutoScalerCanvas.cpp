/*
 * Chooses on waking whether a canvas scaler follows the screen's width or its height.
 */
#include "screens/effects/AutoScalerCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

float AutoScalerCanvas::MatchFor(engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 0;
    // 1536 x 2048 gives 0.70 < 0.94, so 1; 1080 x 2400 gives 1 < 0.8, which fails, so 0.
    return kReferenceWidth / screen.x < kReferenceHeight / screen.y ? 1.0f : 0.0f;
}

void AutoScalerCanvas::Awake() {
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = MatchFor(engine::Canvas::ScreenSize());
}
