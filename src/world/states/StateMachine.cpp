#include "world/states/StateMachine.h"

#include "world/states/State.h"

void StateMachine::Initialize(State* start) {
    currentState = start;
    if (start) start->Enter();
}

void StateMachine::ChangeState(State* next) {
    if (State* previous = currentState.Get()) {
        previous->Exit();
        previous->ChangeActiveState(false);
    }
    currentState = next;
    if (!next) return;
    next->Enter();
    // Enter may have asked for another state already; that one is current now and active.
    if (currentState.Get() == next) next->ChangeActiveState(true);
}

State* StateMachine::GetCurrentState() const {
    return currentState.Get();
}
