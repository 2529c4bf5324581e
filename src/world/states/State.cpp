/*
 * Stores a state's owner and machine, at construction or by rebinding, without entering it.
 */
#include "world/states/State.h"

#include "world/states/Characters.h"

State::State(Characters* owner, StateMachine* machine) : characters(owner), stateMachine(machine) {}

void State::SetupState(Characters* owner, StateMachine* machine) {
    characters = owner;
    stateMachine = machine;
}
