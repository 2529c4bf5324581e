/*
 * Ties a character's behaviour to its animation. Init collects the State components and binds them
 * to a fresh machine; ChangeState then finds the State through a cache, switches the machine and
 * asks the animation facade for the matching clip. Init has to run before ChangeState, which
 * otherwise logs an error and only plays the animation.
 */
#include "world/states/Characters.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

EnumObjectAnimation* Characters::Animator() {
    // A facade whose object is being destroyed can still resolve, so it is checked separately and
    // replaced.
    if (EnumObjectAnimation* cached = animator.Get(); cached && !cached->gameObject().IsDestroying())
        return cached;
    EnumObjectAnimation* found = gameObject().GetComponentInChildren<EnumObjectAnimation>();
    if (!found) found = gameObject().GetComponentInChildren<EnumObjectAnimation>(true);
    animator = found;
    return found;
}

void Characters::Init(const std::any& data) {
    movementStateMachine = std::make_unique<StateMachine>();
    // Cached states belong to the previous collection and must go before the children are gathered
    // again.
    stateDictionary.clear();
    states.clear();
    for (State* state : gameObject().GetComponentsInChildren<State>(true)) {
        state->SetupState(this, movementStateMachine.get());
        states.emplace_back(state);
    }
    LoadConfig();
    LevelUpCharacter();
}

void Characters::LoadConfig() {
    DataConfigLoader* holder = SingletonSceneScript<DataConfigLoader>::Instance();
    // Without a loader or reader the earlier config stays in place.
    if (!holder || !holder->NpcDefinitionReader()) return;
    config = holder->NpcDefinitionReader()->GetNpcDefinitionConfig(kDefaultConfigId);
}

void Characters::LevelUpCharacter() {
    LoadConfig();
}

void Characters::ChangeState(ObjectState state) {
    currentState = state;
    // Numbers this request so that a nested one can be noticed. If this call is 5 and the entered
    // state calls ChangeState itself, the counter reads 6 on return; 5 no longer matches, and the
    // outer call leaves the newer animation alone.
    const uint64_t request = ++stateRequests_;
    State* next = GetStateChange(state);
    if (!next)
        engine::log::Error("{} has no state {} ({})", gameObject().name(), EnumToName(state),
                           static_cast<int>(state));
    if (movementStateMachine) {
        movementStateMachine->ChangeState(next);
    } else {
        engine::log::Error("{} changed to {} before Init made its state machine", gameObject().name(),
                           EnumToName(state));
    }
    if (request != stateRequests_) return;  // a state entered above asked for another; its animation plays
    ChangeAnimation(state, false);
}

State* Characters::GetStateChange(ObjectState state) {
    if (auto hit = stateDictionary.find(state); hit != stateDictionary.end()) {
        if (State* cached = hit->second.Get()) return cached;
        // The dead entry has to be erased because emplace below would not overwrite an existing
        // key.
        stateDictionary.erase(hit);  // the component has gone since it was cached
    }
    for (const engine::Ref<State>& candidate : states) {
        State* live = candidate.Get();
        // Components destroyed since Init stay in the list as empty references and are passed
        // over.
        if (!live || live->stateDefinition != state) continue;
        stateDictionary.emplace(state, candidate);
        return live;
    }
    return nullptr;
}

void Characters::ChangeAnimation(ObjectState state, bool loop) {
    EnumObjectAnimation* facade = Animator();
    if (!facade) {
        engine::log::Error("{} has no EnumObjectAnimation to play {}", gameObject().name(),
                           EnumToName(state));
        return;
    }
    facade->ChangeAnimation(state, loop, false);
}

void Characters::ChangeLayer(int layerIndex, float weight) {
    if (EnumObjectAnimation* facade = Animator()) facade->ChangeLayer(layerIndex, weight);
}

void Characters::ChangeAnimator(engine::AnimatorControllerPtr controller) {
    if (EnumObjectAnimation* facade = Animator()) facade->ChangeAnimator(std::move(controller));
}
