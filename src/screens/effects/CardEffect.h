#pragma once
// A shine that sweeps across a card and a slow hue swing, both endless, on the material of
// the card's image (its "_ShineLocation" and "_HsvShift" floats). Game time.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Effect {

class CardEffect : public engine::Component {
  public:
    static constexpr const char* kShineKey = "_ShineLocation";
    static constexpr const char* kHueKey = "_HsvShift";
    static constexpr float kShineSeconds = 1;
    static constexpr float kHueSeconds = 2;
    static constexpr float kHueDegrees = 360;

    engine::MaterialPtr material;
    engine::Ref<engine::Image> img;  // its own object's when unset

    void Start() override;

  private:
    engine::Tween shine;
    engine::Tween hue;
};

}  // namespace Effect
