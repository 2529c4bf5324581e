/*
 * Forwards each clip event unchanged to the driver in `target`, and drops it when that reference
 * is empty.
 */
#include "core/ui/AnimationEventRelay.h"

#include "core/ui/AnimationCharacterFarmeByFarme.h"

void AnimationEventRelay::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (AnimationCharacterFarmeByFarme* driver = target.Get()) driver->OnAnimationEvent(event);
}
