/*
 * Restarts the heart from zero size at its local origin on each entry, and hides it by a single
 * delayed call 0.5 + 2 = 2.5 s later.
 */
#include "world/states/NPCHappyState.h"

#include "engine/tween/Tweens.h"

void NPCHappyState::Enter() {
    engine::GameObject* heart = heartEffect.Get();
    if (!heart) return;
    engine::Transform& at = heart->transform();
    at.SetLocalScale(engine::Vec3(0));
    at.SetLocalPosition(engine::Vec3(0));
    heart->SetActive(true);
    engine::Tweens::Scale(at, kHeartScale, kGrowSeconds);
    engine::Tweens::LocalMove(at, engine::Vec3(0, kHeartRise, 0), kGrowSeconds);
    Invoke(
        [this] {
            // Looked up again, since the heart may be gone by then.
            if (engine::GameObject* shown = heartEffect.Get()) shown->SetActive(false);
        },
        kGrowSeconds + kHoldSeconds);
}
