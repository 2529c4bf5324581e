/*
 * Runs an endless cycle in which each stage starts the next from its completion callback:
 * StartEffect leads to Shake, Shake to Settle, and Settle back to StartEffect.
 */
#include "screens/effects/UpgradeIconEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void UpgradeIconEffect::StartEffect() {
    // Stops a cycle already under way, so calling this again does not run two at once.
    tweenerCore.Kill();
    tilt.Kill();
    engine::Ref<UpgradeIconEffect> self(this);
    tweenerCore = engine::Tweens::Scale(transform(), effect, kSwellSeconds).OnComplete([self] {
        if (self) self->Shake();
    });
}

void UpgradeIconEffect::Shake() {
    engine::Ref<UpgradeIconEffect> self(this);
    tilt = engine::Tweens::LocalRotate(transform(), {0, 0, -kShakeDegrees}, kTiltSeconds)
               .SetEase(engine::Ease::Linear);
    // Ten loops of 0.2 s keep the shake going for 2 s before Settle.
    tweenerCore = engine::Tweens::LocalRotate(transform(), {0, 0, kShakeDegrees}, kShakeSeconds)
                      .SetLoops(kShakeLoops, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([self] {
                          if (self) self->Settle();
                      });
}

void UpgradeIconEffect::Settle() {
    tilt.Kill();
    // Clears whatever tilt the shake left, so the icon shrinks back upright.
    transform().SetLocalEulerAngles({0, 0, 0});
    engine::Ref<UpgradeIconEffect> self(this);
    tweenerCore = engine::Tweens::Scale(transform(), origin, kSettleSeconds)
                      .SetEase(engine::Ease::OutExpo)
                      .OnComplete([self] {
                          if (self) self->StartEffect();
                      });
}
