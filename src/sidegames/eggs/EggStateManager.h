#pragma once
// An egg on the hatching stage: a character that starts idle, and the three plain states
// whose clips do the work (Idle, Move: wobbling and cracking, Jump: the hop that opens it).
#include "world/states/Characters.h"
#include "world/states/State.h"

class EggStateManager : public Characters {
  public:
    void Awake() override;
};

// A state that only names its clip: the egg's animation raises the events.
class EggClipState : public State {
  public:
    explicit EggClipState(ObjectState state = ObjectState::Idle) { stateDefinition = state; }
    void Enter() override {}
    void HandleInput() override {}
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override {}
};
