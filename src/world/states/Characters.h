#pragma once
// An animated character: the player, guests, staff, zombies, the intro helicopter, battle
// monsters and eggs. It owns a StateMachine over the State components below it, and every
// ChangeState both switches the behaviour and plays the animation named like the state.
// Code that only wants an animation calls ChangeAnimation and leaves the machine alone.
//
// Init binds the states and loads the configuration row but starts nothing; the caller
// initialises the machine with the first state (NPCCharacter does so in Idle).
#include <any>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/data/ProgressionReaders.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/states/ObjectState.h"
#include "world/states/State.h"
#include "world/states/StateMachine.h"

class Characters : public engine::Component {
  public:
    static constexpr const char* kDefaultConfigId = "Player";

    engine::Ref<EnumObjectAnimation> animator;  // found among the children on first use
    std::vector<engine::Ref<State>> states;     // every State below the object, by Init
    std::shared_ptr<NPCDefinitionConfig> config;
    ObjectState currentState = ObjectState::Idle;  // the state last requested, found or not
    // Look-ups of states by value: hits are kept, misses are not.
    std::unordered_map<ObjectState, engine::Ref<State>> stateDictionary;
    std::unique_ptr<StateMachine> movementStateMachine;  // made by Init

    // The facade among the children (active ones first), looked up again once it has gone.
    virtual EnumObjectAnimation* Animator();
    // A new machine and an empty cache (the old machine goes without exiting its state);
    // every State on the object and its descendants, inactive ones included, in child
    // order, bound to this character and the new machine; then LoadConfig and
    // LevelUpCharacter. The data is for subclasses; the base ignores it.
    virtual void Init(const std::any& data);
    // The "Player" row of the NPC definitions; staff read their own.
    virtual void LoadConfig();
    // Reads the configuration again; staff call it when their level changes.
    virtual void LevelUpCharacter();
    // Records the state, switches the machine to its State and plays its animation without
    // looping. A state the character lacks is logged: the machine exits the old state and
    // then holds none, and the animation of that name is still asked for. When a state
    // entered here asks for another one at once, that later request's animation stands.
    virtual void ChangeState(ObjectState state);
    // The first State whose definition is `state`, in the order Init collected them; null
    // when there is none.
    virtual State* GetStateChange(ObjectState state);
    virtual void ChangeAnimation(ObjectState state, bool loop);
    virtual void ChangeLayer(int layerIndex, float weight);
    // Null puts the character's own controller back.
    virtual void ChangeAnimator(engine::AnimatorControllerPtr controller);

    ObjectState CurrentState() const { return currentState; }
    const std::shared_ptr<NPCDefinitionConfig>& Config() const { return config; }

  private:
    uint64_t stateRequests_ = 0;  // counts ChangeState calls, to notice nested ones
};
