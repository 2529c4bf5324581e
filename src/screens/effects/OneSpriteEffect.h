#pragma once
// Animates float properties of its image's material, one tween per item, from the item's
// start to its end value; the first item's tween may report its end. When the effect goes,
// its tweens are completed and stopped, the image loses the material and every property is
// set back to its start, so a pooled image comes back plain.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Effect {

struct OneSpriteItem {
    std::string key;  // the material's float property
    float startValue = 0;
    float endValue = 1;
    float duration = 1;  // game time
    int loop = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
};

class OneSpriteEffect : public engine::Component {
  public:
    engine::MaterialPtr material;
    engine::Ref<engine::Image> img;  // its own object's when unset
    std::vector<OneSpriteItem> effectList;
    std::vector<engine::Tween> tweenkiters;

    void Start() override;
    void StartEffect(std::function<void()> endEffect);
    void OnDestroy() override { ResetEffect(); }
    void ResetEffect();
};

}  // namespace Effect
