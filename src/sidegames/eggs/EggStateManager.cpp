/*
 * Awake runs Init first, then enters Idle if a state machine exists.
 */
#include "sidegames/eggs/EggStateManager.h"

void EggStateManager::Awake() {
    Init({});
    if (movementStateMachine) ChangeState(ObjectState::Idle);
}
