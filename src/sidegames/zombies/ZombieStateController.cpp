/*
 * Raises the dead flag before passing the switch on, so whatever the switch runs already sees the
 * zombie as dead.
 */
#include "sidegames/zombies/ZombieStateController.h"

void ZombieStateController::ChangeState(ObjectState state) {
    if (state == ObjectState::Die) isDead = true;
    NPCCharacter::ChangeState(state);
}
