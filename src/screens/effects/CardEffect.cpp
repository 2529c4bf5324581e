/*
 * Starts two endless tweens on the image's material, one for the shine and one for the hue.
 */
#include "screens/effects/CardEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Effect {

void CardEffect::Start() {
    if (!img) img = gameObject().GetComponent<engine::Image>();
    if (!img || !img->material) return;
    material = img->material;
    engine::MaterialPtr shared = material;
    // Both helpers capture the material handle by value, so the tweens' callbacks do not reach
    // through this component.
    auto getter = [shared](const char* key) { return [shared, key] { return shared->GetFloat(key); }; };
    auto setter = [shared](const char* key) {
        return [shared, key](float value) { shared->SetFloat(key, value); };
    };
    shine = engine::Tweens::To(*this, getter(kShineKey), setter(kShineKey), 1, kShineSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart);
    // Yoyo runs the hue back again, 2 s each way, whereas the shine jumps to its start after each
    // second.
    hue = engine::Tweens::To(*this, getter(kHueKey), setter(kHueKey), kHueDegrees, kHueSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

}  // namespace Effect
