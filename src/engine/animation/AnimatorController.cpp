/*
 * Builds the description that animators play from: each builder call appends an entry and hands
 * back a reference to it, while the transition setters return the transition itself so that calls
 * chain. Links to destination states and parameters are kept as names, and they aren't looked up
 * here, so a transition can name a state that is added later. The Find calls turn a name into an
 * index, giving the first match or -1. Negative times passed to the transition setters become
 * zero.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// Conditions add up: ConditionsHold needs every one in the list to pass. The 0 only fills the
// threshold, which the If and IfNot tests don't read.
AnimatorTransition& AnimatorTransition::If(std::string parameter) {
    conditions.push_back({AnimatorConditionMode::If, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
    conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
    conditions.push_back({AnimatorConditionMode::Greater, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
    conditions.push_back({AnimatorConditionMode::Less, std::move(parameter), threshold});
    return *this;
}
// The value travels as a float, exact for whole numbers up to 16,777,216 either side of zero, and
// is cut back to an int for the comparison.
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
    conditions.push_back({AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
    conditions.push_back({AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = std::max(normalizedTime, 0.0f);
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = std::max(seconds, 0.0f);
    fixedDuration = true;
    return *this;
}
AnimatorTransition& AnimatorTransition::NormalizedDuration(float fractionOfSource) {
    duration = std::max(fractionOfSource, 0.0f);
    fixedDuration = false;
    return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
    offset = std::max(normalizedTime, 0.0f);
    return *this;
}
AnimatorTransition& AnimatorTransition::Interruptible(bool value) {
    canInterrupt = value;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    AnimatorTransition& transition = transitions.emplace_back();
    transition.destination = std::move(destination);
    return transition;
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, AnimationClipPtr clip) {
    // Tested before the name is moved from. A duplicate is still added, but FindState stops at the
    // first, so the later one can't be found by name.
    if (FindState(stateName) >= 0) log::Warn("Layer {} already has a state {}", name, stateName);
    AnimatorState& state = states.emplace_back();
    state.name = std::move(stateName);
    // Must be read before the clip is moved from below. It is a copy, so changing it on the state
    // leaves the clip alone; a null clip gives false.
    state.loop = clip && clip->loop();
    state.clip = std::move(clip);
    return state;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string destination) {
    AnimatorTransition& transition = anyStateTransitions.emplace_back();
    transition.destination = std::move(destination);
    return transition;
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The controller's AddState goes to the front layer, so one has to exist from construction on.
AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.emplace_back().name = "Base Layer";
}

AnimatorParameter& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return parameters_.emplace_back(
        AnimatorParameter{std::move(name), AnimatorParameterType::Float, defaultValue});
}
AnimatorParameter& AnimatorController::AddInt(std::string name, int defaultValue) {
    return parameters_.emplace_back(
        AnimatorParameter{std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue)});
}
AnimatorParameter& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return parameters_.emplace_back(
        AnimatorParameter{std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
}
AnimatorParameter& AnimatorController::AddTrigger(std::string name) {
    return parameters_.emplace_back(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger, 0});
}

// The index also selects the parameter's current value in an Animator. Adding doesn't check for
// duplicate names; the first of two is the one found.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight, AnimatorLayerBlending blending) {
    AnimatorLayer& layer = layers_.emplace_back();
    layer.name = std::move(name);
    layer.defaultWeight = weight;
    layer.blending = blending;
    return layer;
}

std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
    std::vector<AnimationClipPtr> clips;
    // Compares pointers, not contents: states playing walk, walk, nothing and run yield walk and
    // run.
    for (const AnimatorLayer& layer : layers_)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
                clips.push_back(state.clip);
    return clips;
}

}  // namespace engine
