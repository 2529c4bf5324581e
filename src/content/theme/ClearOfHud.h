#pragma once
// A label standing in the world (a pad's price, a sign, a bubble) that fades out while it
// reaches under the top of the HUD, instead of showing half under it, and fades back in
// once clear. What the HUD covers, in reference units (1080 x 1920) from the screen's top:
// the counters across the whole width, and below them the inn's sign and the level bar in
// the middle. With no HUD showing (a test scene, a battle), nothing fades.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace content {

class ClearOfHud : public engine::Component {
  public:
    static constexpr float kCountersDepth = 250;  // the full-width strip
    static constexpr float kMiddleDepth = 470;    // the sign and the level bar
    static constexpr float kMiddleWidth = 480;
    static constexpr float kFadeSeconds = 0.15f;

    void Awake() override;
    void LateUpdate() override;

    // Whether a label spanning `left`..`right` across and reaching up to `top` (screen
    // pixels, origin bottom left) is under the HUD on a screen of `screen` pixels.
    static bool UnderHud(float left, float right, float top, engine::Vec2 screen);

  private:
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::RectTransform> rect_;
};

// On the HUD's canvas: while it is active, world labels keep clear of it.
class HudCover : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    static bool Showing();
};

}  // namespace content
