#pragma once
// One behaviour of a character: a component on the character's object or on one of its
// children, implementing one ObjectState. The character's StateMachine holds the current
// one; a switch calls Exit on the old state and Enter on the new, and the character plays
// the animation named like the new state. Which of the five hooks run, and when, is up to
// the owner: NPCs act only in Enter and Exit (and the calls those start), the player ticks
// HandleInput and LogicUpdate every frame and PhysicsUpdate after it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/states/ObjectState.h"

class Characters;
class StateMachine;

class State : public engine::Component {
  public:
    // A template adds the state with no owner; Characters::Init binds it. States made in
    // code after Init pass their owner here or call SetupState.
    explicit State(Characters* owner = nullptr, StateMachine* machine = nullptr);

    // The state this component implements; concrete classes set it in their constructor,
    // and a template may change it.
    ObjectState stateDefinition = ObjectState::Idle;
    bool isActive = false;  // true while the machine holds this state, after its Enter
    engine::Ref<Characters> characters;
    // The owner's machine; valid while the owner keeps it, rebound by every Characters::Init.
    StateMachine* stateMachine = nullptr;

    virtual void Enter() = 0;
    virtual void HandleInput() = 0;
    virtual void LogicUpdate() = 0;
    virtual void PhysicsUpdate() = 0;
    virtual void Exit() = 0;

    ObjectState GetState() const { return stateDefinition; }
    void SetState(ObjectState state) { stateDefinition = state; }
    void ChangeActiveState(bool active) { isActive = active; }
    void SetupState(Characters* owner, StateMachine* machine);
};
