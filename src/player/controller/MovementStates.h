#pragma once
// The player's movement states: standing, walking, carrying idle and carrying walking, and
// four transition states (start and stop moving, empty-handed or carrying) that wait for
// the current clip to end. MainCharactersStateManager adds them to the player's object
// and ticks the current one every frame while the player is not frozen: HandleInput reacts
// to the stick, PhysicsUpdate turns the body. Each state finds its player through the
// owner it was bound to.
#include "engine/scene/Ref.h"
#include "engine/time/Timers.h"
#include "world/states/State.h"

class MainCharactersStateManager;
class IStartSomething;
class IStopSomething;

// Shared by the player's states: the player they act on, taken from the owner on the
// first Enter when unset.
class PlayerStateBinding {
  public:
    engine::Ref<MainCharactersStateManager> mainCharacters;
    MainCharactersStateManager* Player(State& state);
};

class StandingState : public State, public PlayerStateBinding {
  public:
    StandingState() { stateDefinition = ObjectState::Idle; }
    void Enter() override;
    void HandleInput() override;
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override;

  private:
    IStartSomething* StartSomething();
    IStopSomething* StopSomething();
    bool looked_ = false;  // the two hooks are looked up once
    IStartSomething* _startSomething = nullptr;
    IStopSomething* _stopSomething = nullptr;
};

class WalkingState : public State, public PlayerStateBinding {
  public:
    static constexpr float kTurnFactor = 0.5f;  // of the way to the stick, per frame

    WalkingState() { stateDefinition = ObjectState::Move; }
    void Enter() override;
    void HandleInput() override;
    void LogicUpdate() override {}
    void PhysicsUpdate() override;
    void Exit() override {}
};

class CarryIdleState : public State, public PlayerStateBinding {
  public:
    CarryIdleState() { stateDefinition = ObjectState::CarryIdle; }
    void Enter() override;
    void HandleInput() override;
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override {}
};

class CarryWalkingState : public State, public PlayerStateBinding {
  public:
    static constexpr float kFirstStepSeconds = 0.1f;  // scaled time
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kStepVolume = 0.4f;

    CarryWalkingState() { stateDefinition = ObjectState::CarryWalk; }
    void Enter() override;
    void HandleInput() override;
    void LogicUpdate() override {}
    void PhysicsUpdate() override;
    void Exit() override;

  private:
    engine::TimerHandle footsteps_{};
};

// Walks on once the start clip has played, if the stick is still held; a released stick
// stops at once.
class NPCStartMoveState : public WalkingState {
  public:
    NPCStartMoveState() { stateDefinition = ObjectState::StartMove; }
    void Enter() override;
    void HandleInput() override;
    void Exit() override;

  protected:
    virtual ObjectState AfterWait() const { return ObjectState::Move; }
    virtual ObjectState OnRest() const { return ObjectState::StopMove; }

  private:
    engine::TimerHandle wait_{};
};

class NPCStartMoveCarryState : public NPCStartMoveState {
  public:
    NPCStartMoveCarryState() { stateDefinition = ObjectState::StartCarryMove; }

  protected:
    ObjectState AfterWait() const override { return ObjectState::CarryWalk; }
    ObjectState OnRest() const override { return ObjectState::CarryIdle; }
};

// Stands once the stop clip has played; the stick sets off again at once.
class NPCStopMoveState : public State, public PlayerStateBinding {
  public:
    NPCStopMoveState() { stateDefinition = ObjectState::StopMove; }
    void Enter() override;
    void HandleInput() override;
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override;

  protected:
    virtual ObjectState AfterWait() const { return ObjectState::Idle; }
    virtual ObjectState OnStick() const { return ObjectState::Move; }

  private:
    engine::TimerHandle wait_{};
};

class NPCStopMoveCarryState : public NPCStopMoveState {
  public:
    NPCStopMoveCarryState() { stateDefinition = ObjectState::StopCarryMove; }

  protected:
    ObjectState AfterWait() const override { return ObjectState::CarryIdle; }
    ObjectState OnStick() const override { return ObjectState::CarryWalk; }
};
