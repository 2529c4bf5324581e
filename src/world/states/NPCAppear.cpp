/*
 * Entering plays the effect and starts a timer; the owner is resolved only when that fires.
 */
#include "world/states/NPCAppear.h"

#include "world/states/Characters.h"

void NPCAppear::Enter() {
    if (ZKParticleController* particles = particleController.Get()) particles->Play();
    DelayedCall(offsetTime, [this] {
        if (Characters* owner = characters.Get()) owner->ChangeState(ObjectState::Move);
    });
}
