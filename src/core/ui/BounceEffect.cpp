/*
 * Picks a random landing spot and moves the object there along a hopping path, one step per frame.
 */
#include "core/ui/BounceEffect.h"

#include "core/ui/EffectMotion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void BounceEffect::Initialize(float min, float max, float time) {
    engine::Random& random = engine::World::Current()->random();
    const float a = random.Range(min, max);
    const float b = random.Range(min, max);
    const engine::Vec3 from = transform().position();
    // A second call stops the running bounce and starts from the point it had reached, so two
    // routines never move the object at once.
    StopRoutine(bounce_);
    bounce_ = StartRoutine(Bounce(from, from + engine::Vec3(a, 0, -b), time));
}

engine::Routine BounceEffect::Bounce(engine::Vec3 from, engine::Vec3 to, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        transform().SetPosition(EffectMotion::JumpPoint(from, to, kJumpPower, kJumps, elapsed / seconds,
                                                        &EffectMotion::EaseInSine));
    }
    // When `seconds` is 0 or less the loop is skipped, with its division, and this is the whole
    // move.
    transform().SetPosition(to);
}
