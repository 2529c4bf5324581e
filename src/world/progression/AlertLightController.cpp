/*
 * Start puts the light at `intensity.x` and leaves the rest to an endless yoyo tween that reads
 * and writes the intensity through two lambdas.
 */
#include "world/progression/AlertLightController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void AlertLightController::Start() {
    if (!light) light = gameObject().GetComponent<engine::Light>();
    engine::Light* shining = light.Get();
    if (!shining) return;
    // Set before the tween is made, as the tween's getter reads this value.
    shining->intensity = intensity.x;
    engine::Tweens::To(
        *this, [shining] { return shining->intensity; },
        [shining](float value) { shining->intensity = value; }, intensity.y, duration)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}
