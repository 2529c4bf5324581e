/*
 * Gathers the tweens of the object's animations into one sequence and restarts it on each call.
 */
#include "screens/effects/SequenceEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

void SequenceEffect::StartEffect() {
    const auto animations = gameObject().GetComponents<engine::TweenAnimation>();
    if (animations.empty()) return;
    // Built on the first call only; later calls replay the same sequence rather than appending the
    // tweens again.
    if (!sequence) {
        sequence = engine::Tweens::NewSequence(*this);
        for (engine::TweenAnimation* animation : animations)
            for (const engine::Tween& tween : animation->tweens()) sequence.Append(tween);
    }
    sequence.Restart();
}
