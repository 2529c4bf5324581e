/*
 * Runs one endless tween per material on the material itself, so objects that share it fade
 * together.
 */
#include "world/progression/ConstructionHighlightEffect.h"

#include "engine/tween/Tweens.h"

void ConstructionHighlightEffect::Start() {
    for (const engine::MaterialPtr& material : _material) {
        if (!material) continue;
        // Alpha is set to 1 before the tween reads it, so the fade runs from 1 to 0.01.
        material->color = engine::Color{1, 1, 1, 1};
        engine::Tweens::To(
            *this, [material] { return material->color.a; },
            [material](float alpha) { material->color.a = alpha; }, kFadedAlpha, kFadeSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    }
}
