#pragma once
// The state machine an Animator runs, built in code and shared by every animator that uses
// it: parameters, layers of states that each play a clip, and the transitions between
// them. States, layers, transitions and parameters live in deques, so a reference returned
// by an Add call stays valid while more are added. Finish building before handing the
// controller to animators: they resolve names when they take it.
//
//   auto controller = std::make_shared<AnimatorController>("Monster");
//   controller->AddFloat("attackSpeed", 1);
//   controller->AddTrigger("hit");
//   AnimatorState& idle = controller->AddState("Idle", idleClip);
//   AnimatorState& attack = controller->AddState("Attack", attackClip);
//   attack.speedParameter = "attackSpeed";
//   controller->AddState("TakeDamage", hurtClip).AddTransition("Idle").ExitTime(1).Duration(0.1f);
//   controller->layer(0).AddAnyStateTransition("TakeDamage").If("hit");
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // also the default of ints and bools (non-zero is true)
};

enum class AnimatorConditionMode : uint8_t {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equals the threshold
    NotEqual,  // int differs from the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A way from one state (or from any state) to another. It is taken when all conditions
// hold and, with an exit time, when the source's normalised time passes `exitTime` in that
// frame: below 1 that happens once every loop, from 1 on only once. A transition with
// neither conditions nor an exit time is never taken. Triggers it reads are consumed.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;         // normalised time of the source state
    float duration = 0.1f;      // of the cross-fade: seconds, or normalised source length
    bool fixedDuration = true;  // false: `duration` is a fraction of the source state's length
    float offset = 0;           // normalised time the destination starts at
    // While this transition blends, the destination's and any-state transitions may cut it
    // short; the blend then starts again from the pose shown at that moment.
    bool canInterrupt = false;
    // For any-state transitions: whether it may restart the state that is already playing.
    bool canTransitionToSelf = false;

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& NormalizedDuration(float fractionOfSource);
    AnimatorTransition& Offset(float normalizedTime);
    AnimatorTransition& Interruptible(bool value = true);
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be null: an empty state of one second that poses nothing
    float speed = 1;
    std::string speedParameter;  // a float parameter that multiplies `speed`; empty for none
    bool loop = false;           // taken from the clip when the state is added
    std::deque<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string destination);
};

enum class AnimatorLayerBlending : uint8_t {
    Override,  // replaces the pose of the layers below, by the layer's weight
    Additive,  // adds its difference from the rest pose to the layers below
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    // Paths the layer may move (a path covers everything below it); empty for all.
    std::vector<std::string> mask;
    std::string defaultState;  // the first state when empty
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;

    AnimatorState& AddState(std::string name, AnimationClipPtr clip);
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    // Index of the state with that name, or -1.
    int FindState(std::string_view name) const;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return name_; }

    AnimatorParameter& AddFloat(std::string name, float defaultValue = 0);
    AnimatorParameter& AddInt(std::string name, int defaultValue = 0);
    AnimatorParameter& AddBool(std::string name, bool defaultValue = false);
    AnimatorParameter& AddTrigger(std::string name);
    const std::deque<AnimatorParameter>& parameters() const { return parameters_; }
    // Index of the parameter with that name, or -1.
    int FindParameter(std::string_view name) const;

    // Layer 0, "Base Layer", exists from the start.
    AnimatorLayer& AddLayer(std::string name, float weight = 1,
                            AnimatorLayerBlending blending = AnimatorLayerBlending::Override);
    AnimatorLayer& layer(int index) { return layers_.at(static_cast<size_t>(index)); }
    const AnimatorLayer& layer(int index) const { return layers_.at(static_cast<size_t>(index)); }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const std::deque<AnimatorLayer>& layers() const { return layers_; }

    // Adds a state to layer 0.
    AnimatorState& AddState(std::string name, AnimationClipPtr clip) {
        return layers_.front().AddState(std::move(name), std::move(clip));
    }
    // Every clip of every state, each once, in the order the states were added.
    std::vector<AnimationClipPtr> animationClips() const;

  private:
    std::string name_;
    std::deque<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
