#pragma once
// Holds the current State of a character and switches it. The machine has no clock of its
// own: states act when they are entered and left, and owners that need ticks call the
// current state's hooks themselves. It is a plain object owned by its Characters.
#include "engine/scene/Ref.h"

class State;

class StateMachine {
  public:
    engine::Ref<State> currentState;  // none before Initialize and after a switch to a missing state

    // Makes `start` current and enters it, without exiting anything and without marking it
    // active (that happens on its first ChangeState). Null leaves the machine empty.
    void Initialize(State* start);
    // Exits the current state (when there is one and it still exists) and clears its active
    // flag; makes `next` current; enters it; then marks it active. Switching to the current
    // state exits and re-enters it. Null leaves the machine empty after the exit. When
    // `next` itself switches on from its Enter, it is not marked active afterwards.
    void ChangeState(State* next);
    State* GetCurrentState() const;
};
