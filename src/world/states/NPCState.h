#pragma once
// The base of NPC states. NPCs are never ticked: a state acts only when it is entered or
// left, and through the timed calls those start, so the three tick hooks are empty here.
// The plain states below only let the character play the animation of their name.
#include "world/states/State.h"

class NPCState : public State {
  public:
    explicit NPCState(ObjectState state) { stateDefinition = state; }

    void Enter() override {}
    void HandleInput() override {}
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override {}
};

class NPCStandingState : public NPCState {
  public:
    NPCStandingState() : NPCState(ObjectState::Idle) {}
};
class NPCWalkingState : public NPCState {
  public:
    NPCWalkingState() : NPCState(ObjectState::Move) {}
};
class NPCRunState : public NPCState {
  public:
    NPCRunState() : NPCState(ObjectState::Run) {}
};
class NPCSaluteState : public NPCState {
  public:
    NPCSaluteState() : NPCState(ObjectState::Salute) {}
};
class NPCWavingState : public NPCState {
  public:
    NPCWavingState() : NPCState(ObjectState::Waving) {}
};
class NPCInjuredIdleState : public NPCState {
  public:
    NPCInjuredIdleState() : NPCState(ObjectState::InjuredIdle) {}
};
class NPCInjuredWalkState : public NPCState {
  public:
    NPCInjuredWalkState() : NPCState(ObjectState::InjuredWalk) {}
};
class NPCShootingGatlingState : public NPCState {
  public:
    NPCShootingGatlingState() : NPCState(ObjectState::ShootingGatling) {}
};
class NPCShootingFlameState : public NPCState {
  public:
    NPCShootingFlameState() : NPCState(ObjectState::ShootingFlame) {}
};
class NPCShootingLazeState : public NPCState {
  public:
    NPCShootingLazeState() : NPCState(ObjectState::ShootingLaze) {}
};
class NPCShootingRocketState : public NPCState {
  public:
    NPCShootingRocketState() : NPCState(ObjectState::ShootingRocket) {}
};
class NPCCarryIdleState : public NPCState {
  public:
    NPCCarryIdleState() : NPCState(ObjectState::CarryIdle) {}
};
class NPCCarryWalkState : public NPCState {
  public:
    NPCCarryWalkState() : NPCState(ObjectState::CarryWalk) {}
};
class NPCJumpState : public NPCState {
  public:
    NPCJumpState() : NPCState(ObjectState::Jump) {}
};
