#pragma once
// A label standing in the world (a pad's price, a sign, a bubble) that fades out while it
// reaches into the band at the top of the screen that the HUD's counters, the inn's sign
// and the level bar cover, instead of showing half under them, and fades back in once clear.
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
    // The band's depth from the screen's top, in reference units (1080 x 1920).
    static constexpr float kBandDepth = 470;
    static constexpr float kFadeSeconds = 0.15f;

    void Awake() override;
    void LateUpdate() override;

    // Whether a label whose highest screen pixel is `top` (origin bottom left) reaches
    // into the band, on a screen of `screen` pixels.
    static bool UnderBand(float top, engine::Vec2 screen);

  private:
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace content
