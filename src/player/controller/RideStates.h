#pragma once
// The riding states: idle and moving, empty-handed or carrying, on a motorbike, a
// skateboard or a segway. Each reacts only to the stick (leaving rest or coming to it) by
// asking for its partner state; entering, turning and leaving are those of standing or
// walking. The player's controller does not add them, so they wait for a ride that
// brings them along.
#include "player/controller/MovementStates.h"

// A standing state that asks for `onStick` once the stick leaves rest.
class RideIdleState : public StandingState {
  public:
    RideIdleState(ObjectState self, ObjectState onStick) : onStick_(onStick) { stateDefinition = self; }
    void HandleInput() override;

  private:
    ObjectState onStick_;
};

// A walking state that asks for `onRest` once the stick comes to rest.
class RideMoveState : public WalkingState {
  public:
    RideMoveState(ObjectState self, ObjectState onRest) : onRest_(onRest) { stateDefinition = self; }
    void HandleInput() override;

  private:
    ObjectState onRest_;
};

class NPCIdleMotoState : public RideIdleState {
  public:
    NPCIdleMotoState() : RideIdleState(ObjectState::IdleMoto, ObjectState::MoveMoto) {}
};
class NPCMoveMotoState : public RideMoveState {
  public:
    NPCMoveMotoState() : RideMoveState(ObjectState::MoveMoto, ObjectState::IdleMoto) {}
};
class NPCCarryIdleMotoState : public RideIdleState {
  public:
    NPCCarryIdleMotoState() : RideIdleState(ObjectState::CarryIdleMoto, ObjectState::CarryMoveMoto) {}
};
class NPCCarryMoveMotoState : public RideMoveState {
  public:
    NPCCarryMoveMotoState() : RideMoveState(ObjectState::CarryMoveMoto, ObjectState::CarryIdleMoto) {}
};
class NPCIdleSkateBoardState : public RideIdleState {
  public:
    NPCIdleSkateBoardState() : RideIdleState(ObjectState::IdleSkateBoard, ObjectState::MoveSkateBoard) {}
};
class NPCMoveSkateBoardState : public RideMoveState {
  public:
    NPCMoveSkateBoardState() : RideMoveState(ObjectState::MoveSkateBoard, ObjectState::IdleSkateBoard) {}
};
class NPCCarryIdleSkateBoardState : public RideIdleState {
  public:
    NPCCarryIdleSkateBoardState()
        : RideIdleState(ObjectState::CarryIdleSkateBoard, ObjectState::CarryMoveSkateBoard) {}
};
class NPCCarryMoveSkateboardState : public RideMoveState {
  public:
    NPCCarryMoveSkateboardState()
        : RideMoveState(ObjectState::CarryMoveSkateBoard, ObjectState::CarryIdleSkateBoard) {}
};
class NPCIdleSegwayState : public RideIdleState {
  public:
    NPCIdleSegwayState() : RideIdleState(ObjectState::IdleSegway, ObjectState::MoveSegway) {}
};
class NPCMoveSegwayState : public RideMoveState {
  public:
    NPCMoveSegwayState() : RideMoveState(ObjectState::MoveSegway, ObjectState::IdleSegway) {}
};
class NPCCarryIdleSegwayState : public RideIdleState {
  public:
    NPCCarryIdleSegwayState() : RideIdleState(ObjectState::CarryIdleSegway, ObjectState::CarryMoveSegway) {}
};
class NPCCarryMoveSegwayState : public RideMoveState {
  public:
    NPCCarryMoveSegwayState() : RideMoveState(ObjectState::CarryMoveSegway, ObjectState::CarryIdleSegway) {}
};

// A state that does nothing at all.
class JumState : public State {
  public:
    JumState() { stateDefinition = ObjectState::Jump; }
    void Enter() override {}
    void HandleInput() override {}
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override {}
};
