#pragma once
// What an Animator keeps while it plays, shared by its .cpp files only: the bindings of its
// tracks to transforms, the controller resolved against them, and each layer's state.
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace animator_detail {
// The channels of a transform a track moves, as bits.
constexpr uint8_t kPosition = 1;
constexpr uint8_t kRotation = 2;
constexpr uint8_t kScale = 4;
}  // namespace animator_detail

struct Animator::Binding {
    std::string path;
    Transform* transform = nullptr;  // valid while `object` is alive
    ObjectId object;
    uint8_t channels = 0;  // what the controller's clips move
};

struct Animator::FloatBinding {
    std::string path;
    std::string property;
    ObjectId object;  // whose IAnimatedFloatReceiver components hear the value
};

struct Animator::ResolvedCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct Animator::ResolvedTransition {
    const AnimatorTransition* source = nullptr;
    int destination = -1;
    std::vector<ResolvedCondition> conditions;
    bool valid = false;
};

struct Animator::ResolvedState {
    const AnimatorState* state = nullptr;
    int speedParameter = -1;
    std::vector<ResolvedTransition> transitions;
    std::vector<int> trackBindings;  // per transform track of the clip: binding, or -1
    std::vector<int> floatBindings;  // per float track of the clip
    uint64_t clipVersion = 0;
};

struct Animator::LayerRuntime {
    const AnimatorLayer* layer = nullptr;
    std::vector<ResolvedState> states;
    std::vector<ResolvedTransition> anyState;
    int defaultState = -1;
    float weight = 1;
    std::vector<uint8_t> affects;       // per binding: channels this layer may write
    std::vector<uint8_t> affectsFloat;  // per float binding

    int state = -1;
    double time = 0;    // seconds into the state, unwrapped
    bool fresh = true;  // events at `time` itself are still to be raised
    bool fading = false;
    int fromState = -1;  // live source of the blend, or -1 when blending from `frozen`
    double fromTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    bool fadeInterruptible = false;
    Pose frozen;
    // Changes whenever code abandons what the layer played, so that events still queued
    // for the old state are dropped.
    uint32_t generation = 0;
};

struct Animator::PendingEvent {
    int layer;
    uint32_t generation;
    AnimationEvent event;
};

}  // namespace engine
