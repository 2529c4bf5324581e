#include "engine/animation/Animator.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/AnimatedFloatReceiver.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/EventWindow.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr uint8_t kPosition = 1;
constexpr uint8_t kRotation = 2;
constexpr uint8_t kScale = 4;
constexpr float kEmptyStateSeconds = 1;
constexpr float kSameRotation = 1 - 1e-7f;  // unit quaternions whose |dot| is below this differ

const std::string kNoName;

bool InMask(const std::string& path, const std::vector<std::string>& mask) {
    if (mask.empty()) return true;
    for (const std::string& entry : mask) {
        if (entry.empty() || path == entry) return true;
        if (path.size() > entry.size() && path.compare(0, entry.size(), entry) == 0 &&
            path[entry.size()] == '/')
            return true;
    }
    return false;
}

uint8_t ChannelsOf(const TransformCurves& track) {
    return static_cast<uint8_t>((track.animatesPosition() ? kPosition : 0) |
                                (track.animatesRotation() ? kRotation : 0) |
                                (track.animatesScale() ? kScale : 0));
}

}  // namespace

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

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

void Animator::OnEnable() {
    AnimationService::Require();
}

float Animator::FrameDeltaTime() const {
    return updateMode == AnimatorUpdateMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

// ---------------------------------------------------------------- controller

void Animator::SetController(AnimatorControllerPtr controller) {
    struct Kept {
        std::string state;
        float normalizedTime;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorStateInfo info = GetCurrentStateInfo(i);
        kept.push_back({std::string(info.name), info.normalizedTime});
    }
    std::vector<std::pair<AnimatorParameter, float>> oldValues;
    if (controller_)
        for (size_t i = 0; i < parameters_.size(); ++i)
            oldValues.emplace_back(controller_->parameters()[i], parameters_[i]);

    controller_ = std::move(controller);
    pending_.clear();
    if (!controller_) {
        for (size_t i = 0; i < bindings_.size(); ++i) RestoreRest(i, bindings_[i].channels);
        bindings_.clear();
        floatBindings_.clear();
        layers_.clear();
        parameters_.clear();
        bound_ = false;
        return;
    }
    Resolve();
    for (auto& [parameter, value] : oldValues) {
        const int index = controller_->FindParameter(parameter.name);
        if (index >= 0 && controller_->parameters()[static_cast<size_t>(index)].type == parameter.type)
            parameters_[static_cast<size_t>(index)] = value;
    }
    for (int i = 0; i < layerCount(); ++i) {
        LayerRuntime& layer = layers_[static_cast<size_t>(i)];
        const int same = i < static_cast<int>(kept.size())
                             ? layer.layer->FindState(kept[static_cast<size_t>(i)].state)
                             : -1;
        if (same >= 0) {
            StartState(i, same, kept[static_cast<size_t>(i)].normalizedTime);
            layer.fresh = false;  // it goes on: its events at this moment were already raised
        }
    }
    // A controller taken while the model is still being built binds on its first frame.
    if (bound_) BindAll();
}

void Animator::Resolve() {
    const AnimatorController& controller = *controller_;
    parameters_.clear();
    for (const AnimatorParameter& parameter : controller.parameters())
        parameters_.push_back(parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue);
    std::vector<LayerRuntime> layers(controller.layers().size());
    layers_.swap(layers);
    for (int i = 0; i < layerCount(); ++i) {
        LayerRuntime& runtime = layers_[static_cast<size_t>(i)];
        const AnimatorLayer& layer = controller.layer(i);
        runtime.layer = &layer;
        runtime.weight = layer.defaultWeight;
        for (const AnimatorState& state : layer.states) {
            ResolvedState& resolved = runtime.states.emplace_back();
            resolved.state = &state;
            if (!state.speedParameter.empty()) {
                resolved.speedParameter = controller.FindParameter(state.speedParameter);
                if (resolved.speedParameter < 0 ||
                    controller.parameters()[static_cast<size_t>(resolved.speedParameter)].type !=
                        AnimatorParameterType::Float) {
                    log::Warn("Animator controller {}: state {} has no float speed parameter {}",
                              controller.name(), state.name, state.speedParameter);
                    resolved.speedParameter = -1;
                }
            }
            for (const AnimatorTransition& transition : state.transitions)
                resolved.transitions.push_back(ResolveTransition(transition, i));
        }
        for (const AnimatorTransition& transition : layer.anyStateTransitions)
            runtime.anyState.push_back(ResolveTransition(transition, i));
        runtime.defaultState = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                          : layer.FindState(layer.defaultState);
        if (runtime.defaultState < 0 && !layer.states.empty()) {
            log::Warn("Animator controller {}: layer {} has no default state {}", controller.name(),
                      layer.name, layer.defaultState);
            runtime.defaultState = 0;
        }
    }
    EnterDefaultStates();
}

Animator::ResolvedTransition Animator::ResolveTransition(const AnimatorTransition& transition,
                                                         int layer) const {
    const AnimatorController& controller = *controller_;
    ResolvedTransition resolved;
    resolved.source = &transition;
    resolved.destination = controller.layer(layer).FindState(transition.destination);
    resolved.valid = resolved.destination >= 0 && (transition.hasExitTime || !transition.conditions.empty());
    if (resolved.destination < 0)
        log::Warn("Animator controller {}: transition to missing state {}", controller.name(),
                  transition.destination);
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = controller.FindParameter(condition.parameter);
        bool fits = index >= 0;
        if (fits) {
            const AnimatorParameterType type = controller.parameters()[static_cast<size_t>(index)].type;
            switch (condition.mode) {
                case AnimatorConditionMode::If:
                    fits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                    break;
                case AnimatorConditionMode::IfNot:
                    fits = type == AnimatorParameterType::Bool;
                    break;
                case AnimatorConditionMode::Greater:
                case AnimatorConditionMode::Less:
                    fits = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
                    break;
                case AnimatorConditionMode::Equals:
                case AnimatorConditionMode::NotEqual:
                    fits = type == AnimatorParameterType::Int;
                    break;
            }
        }
        if (!fits) {
            log::Warn(
                "Animator controller {}: transition to {} tests parameter {} that is missing or of another "
                "type",
                controller.name(), transition.destination, condition.parameter);
            resolved.valid = false;
        }
        resolved.conditions.push_back({index, condition.mode, condition.threshold});
    }
    return resolved;
}

void Animator::EnterDefaultStates() {
    for (int i = 0; i < layerCount(); ++i) StartState(i, layers_[static_cast<size_t>(i)].defaultState, 0);
}

// ---------------------------------------------------------------- binding

void Animator::Rebind() {
    if (controller_) BindAll();
}

int Animator::BindPath(const std::string& path) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    bindings_.push_back({path, nullptr, ObjectId{}, 0});
    return static_cast<int>(bindings_.size()) - 1;
}

void Animator::BindAll() {
    bound_ = true;
    needsRebind_ = false;
    // What the controller moves, path by path.
    std::vector<std::pair<std::string, uint8_t>> wanted;
    auto want = [&](const std::string& path) -> uint8_t& {
        for (auto& [known, channels] : wanted)
            if (known == path) return channels;
        return wanted.emplace_back(path, 0).second;
    };
    std::vector<std::pair<std::string, std::string>> wantedFloats;
    for (const LayerRuntime& layer : layers_)
        for (const ResolvedState& state : layer.states) {
            if (!state.state->clip) continue;
            for (const TransformCurves& track : state.state->clip->transformCurves())
                want(track.path) |= ChannelsOf(track);
            for (const FloatCurveTrack& track : state.state->clip->floatCurves())
                if (std::find(wantedFloats.begin(), wantedFloats.end(),
                              std::pair(track.path, track.property)) == wantedFloats.end())
                    wantedFloats.emplace_back(track.path, track.property);
        }

    // Transforms no longer moved go back to rest; kept ones keep their rest pose.
    std::vector<Binding> kept;
    std::vector<Pose::Bone> keptRest;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        uint8_t now = 0;
        for (auto& [path, channels] : wanted)
            if (path == bindings_[i].path) now = channels;
        RestoreRest(i, static_cast<uint8_t>(bindings_[i].channels & ~now));
        if (!now) continue;
        bindings_[i].channels = now;
        kept.push_back(bindings_[i]);
        keptRest.push_back(rest_.bones[i]);
    }
    bindings_ = std::move(kept);
    rest_.bones = std::move(keptRest);
    for (auto& [path, channels] : wanted) {
        const int index = BindPath(path);
        bindings_[static_cast<size_t>(index)].channels = channels;
        if (rest_.bones.size() < bindings_.size()) rest_.bones.resize(bindings_.size());
    }
    // Find the transforms; one seen for the first time gives its rest pose.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        if (binding.transform && Object::IsAlive(binding.object)) continue;
        binding.transform = transform().Find(binding.path);
        binding.object = binding.transform ? binding.transform->gameObject().Id() : ObjectId{};
        if (!binding.transform) continue;
        rest_.bones[i] = {binding.transform->localPosition(), binding.transform->localRotation(),
                          binding.transform->localScale()};
    }

    floatBindings_.clear();
    for (auto& [path, property] : wantedFloats) {
        Transform* target = transform().Find(path);
        floatBindings_.push_back({path, property, target ? target->gameObject().Id() : ObjectId{}});
    }
    rest_.floats.assign(floatBindings_.size(), 0.0f);

    std::unordered_map<std::string_view, int> byPath;
    for (size_t i = 0; i < bindings_.size(); ++i) byPath[bindings_[i].path] = static_cast<int>(i);
    for (LayerRuntime& layer : layers_) {
        layer.affects.assign(bindings_.size(), 0);
        layer.affectsFloat.assign(floatBindings_.size(), 0);
        for (ResolvedState& state : layer.states) {
            state.trackBindings.clear();
            state.floatBindings.clear();
            const AnimationClip* clip = state.state->clip.get();
            if (!clip) continue;
            state.clipVersion = clip->version();
            for (const TransformCurves& track : clip->transformCurves()) {
                const int index = byPath.at(track.path);
                state.trackBindings.push_back(index);
                if (InMask(track.path, layer.layer->mask))
                    layer.affects[static_cast<size_t>(index)] |= ChannelsOf(track);
            }
            for (const FloatCurveTrack& track : clip->floatCurves()) {
                int index = -1;
                for (size_t i = 0; i < floatBindings_.size(); ++i)
                    if (floatBindings_[i].path == track.path && floatBindings_[i].property == track.property)
                        index = static_cast<int>(i);
                state.floatBindings.push_back(index);
                if (index >= 0 && InMask(track.path, layer.layer->mask))
                    layer.affectsFloat[static_cast<size_t>(index)] = 1;
            }
        }
        if (layer.fading && layer.fromState < 0) {
            // A frozen pose from before the binding changed no longer lines up; end the blend.
            layer.fading = false;
        }
    }
    scratch_.assign(4, rest_);
}

void Animator::RestoreRest(size_t index, uint8_t channels) {
    const Binding& binding = bindings_[index];
    if (!channels || !binding.transform || !Object::IsAlive(binding.object) || index >= rest_.bones.size())
        return;
    const Pose::Bone& rest = rest_.bones[index];
    if (channels & kPosition) binding.transform->SetLocalPosition(rest.position);
    if (channels & kRotation) binding.transform->SetLocalRotation(rest.rotation);
    if (channels & kScale) binding.transform->SetLocalScale(rest.scale);
}

// ---------------------------------------------------------------- playing

int Animator::LayerOfState(std::string_view state, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0)
        return layer < layerCount() && controller_->layer(layer).FindState(state) >= 0 ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layer(i).FindState(state) >= 0) return i;
    return -1;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return LayerOfState(state, layer) >= 0;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int found = LayerOfState(state, layer);
    if (found < 0) {
        log::Error("Animator on {}: no state {}{}", gameObject().name(), state,
                   controller_ ? "" : " (it has no controller)");
        return false;
    }
    LayerRuntime& runtime = layers_[static_cast<size_t>(found)];
    StartState(found, runtime.layer->FindState(state), std::max(normalizedTime, 0.0f));
    ++runtime.generation;
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    const int found = LayerOfState(state, layer);
    if (found < 0) {
        log::Error("Animator on {}: no state {}{}", gameObject().name(), state,
                   controller_ ? "" : " (it has no controller)");
        return false;
    }
    LayerRuntime& runtime = layers_[static_cast<size_t>(found)];
    const int index = runtime.layer->FindState(state);
    if (index == runtime.state && runtime.states[static_cast<size_t>(index)].state->loop) return true;
    StartFade(found, index, std::max(normalizedTime, 0.0f), seconds);
    runtime.fadeInterruptible = false;
    ++runtime.generation;
    return true;
}

float Animator::StateLength(int layer, int state) const {
    if (state < 0) return kEmptyStateSeconds;
    const AnimatorState& definition =
        *layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].state;
    return definition.clip ? definition.clip->length() : kEmptyStateSeconds;
}

float Animator::StateRate(int state, int layer) const {
    if (state < 0) return 0;
    const ResolvedState& resolved = layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    float rate = resolved.state->speed;
    if (resolved.speedParameter >= 0) rate *= parameters_[static_cast<size_t>(resolved.speedParameter)];
    return std::max(rate, 0.0f);
}

void Animator::StartState(int layer, int state, float normalizedTime) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    runtime.state = state;
    runtime.time = static_cast<double>(normalizedTime) * StateLength(layer, state);
    runtime.fresh = true;
    runtime.fading = false;
    runtime.fromState = -1;
    runtime.frozen.bones.clear();
    runtime.frozen.floats.clear();
}

void Animator::StartFade(int layer, int state, float normalizedTime, float seconds) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (seconds <= 0 || runtime.state < 0) {
        StartState(layer, state, normalizedTime);
        return;
    }
    if (runtime.fading && bound_) {
        // Blend on from exactly what is shown now, whatever it was blending.
        Pose shown = rest_;
        SampleLayer(layer, shown);
        runtime.frozen = std::move(shown);
        runtime.fromState = -1;
    } else if (runtime.fading) {
        runtime.fromState = runtime.state;  // not posed yet: nothing shown to freeze
        runtime.fromTime = runtime.time;
    } else {
        runtime.fromState = runtime.state;
        runtime.fromTime = runtime.time;
    }
    runtime.state = state;
    runtime.time = static_cast<double>(normalizedTime) * StateLength(layer, state);
    runtime.fresh = true;
    runtime.fading = true;
    runtime.fadeElapsed = 0;
    runtime.fadeDuration = seconds;
}

// ---------------------------------------------------------------- state info

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoName;
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    return runtime.state < 0 ? kNoName : runtime.states[static_cast<size_t>(runtime.state)].state->name;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (runtime.state < 0) return {};
    const AnimatorState& state = *runtime.states[static_cast<size_t>(runtime.state)].state;
    const float length = StateLength(layer, runtime.state);
    return {state.name, length, static_cast<float>(runtime.time / length),
            StateRate(runtime.state, layer) * std::max(speed, 0.0f), state.loop};
}

AnimatorStateInfo Animator::GetPreviousStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (!runtime.fading || runtime.fromState < 0) return {};
    const AnimatorState& state = *runtime.states[static_cast<size_t>(runtime.fromState)].state;
    const float length = StateLength(layer, runtime.fromState);
    return {state.name, length, static_cast<float>(runtime.fromTime / length),
            StateRate(runtime.fromState, layer) * std::max(speed, 0.0f), state.loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].fading;
}

// ---------------------------------------------------------------- parameters

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, const char* operation) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        log::Warn("Animator on {}: {} of missing parameter {}", gameObject().name(), operation, name);
        return -1;
    }
    if (controller_->parameters()[static_cast<size_t>(index)].type != type) {
        log::Warn("Animator on {}: {} of parameter {} of another type", gameObject().name(), operation, name);
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        parameters_[static_cast<size_t>(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<size_t>(i)].layer->name == name) return i;
    return -1;
}
float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        log::Warn("Animator on {}: no layer {}", gameObject().name(), layer);
        return;
    }
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- a frame

void Animator::Evaluate(float seconds) {
    if (!controller_) return;
    if (!bound_ || needsRebind_) BindAll();
    const double step = static_cast<double>(std::max(seconds, 0.0f)) * std::max(speed, 0.0f);
    for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, step);
    ComposeAndApply();
    DispatchEvents();
}

void Animator::AdvanceLayer(int layer, double seconds) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (runtime.state < 0) return;
    const double before = runtime.time;
    runtime.time += seconds * StateRate(runtime.state, layer);
    CollectEvents(layer, runtime.state, before, runtime.time, runtime.fresh);
    runtime.fresh = false;
    if (runtime.fading) {
        if (runtime.fromState >= 0) {
            const double fromBefore = runtime.fromTime;
            runtime.fromTime += seconds * StateRate(runtime.fromState, layer);
            CollectEvents(layer, runtime.fromState, fromBefore, runtime.fromTime, false);
        }
        runtime.fadeElapsed += static_cast<float>(seconds);
        if (runtime.fadeElapsed >= runtime.fadeDuration) {
            runtime.fading = false;
            runtime.fromState = -1;
            runtime.frozen.bones.clear();
            runtime.frozen.floats.clear();
        }
    }
    if (runtime.fading && !runtime.fadeInterruptible) return;
    const double length = StateLength(layer, runtime.state);
    const double from = before / length, to = runtime.time / length;
    if (TryTransitions(layer, runtime.anyState, runtime.state, from, to)) return;
    TryTransitions(layer, runtime.states[static_cast<size_t>(runtime.state)].transitions, runtime.state, from,
                   to);
}

bool Animator::ConditionsHold(const ResolvedTransition& transition) const {
    for (const ResolvedCondition& condition : transition.conditions) {
        const float value = parameters_[static_cast<size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = static_cast<int>(value) == static_cast<int>(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = static_cast<int>(value) != static_cast<int>(condition.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(int layer, const std::vector<ResolvedTransition>& list, int fromState,
                              double fromPrevious, double fromNow) {
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    const bool anyState = &list == &runtime.anyState;
    for (const ResolvedTransition& transition : list) {
        if (!transition.valid) continue;
        if (anyState && transition.destination == fromState && !transition.source->canTransitionToSelf)
            continue;
        if (transition.source->hasExitTime &&
            !detail::PassedPoint(fromPrevious, fromNow, transition.source->exitTime))
            continue;
        if (!ConditionsHold(transition)) continue;
        TakeTransition(layer, transition);
        return true;
    }
    return false;
}

void Animator::TakeTransition(int layer, const ResolvedTransition& transition) {
    for (const ResolvedCondition& condition : transition.conditions)
        if (controller_->parameters()[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger)
            parameters_[static_cast<size_t>(condition.parameter)] = 0;
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    const AnimatorTransition& definition = *transition.source;
    const float seconds = definition.fixedDuration ? definition.duration
                                                   : definition.duration * StateLength(layer, runtime.state);
    StartFade(layer, transition.destination, definition.offset, seconds);
    runtime.fadeInterruptible = definition.canInterrupt;
}

void Animator::CollectEvents(int layer, int state, double from, double to, bool includeFrom) {
    const AnimatorState& definition =
        *layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].state;
    if (!definition.clip) return;
    const uint32_t generation = layers_[static_cast<size_t>(layer)].generation;
    detail::ForEachPassedEvent(definition.clip->events(), definition.clip->length(), definition.loop, from,
                               to, includeFrom, [&](const AnimationEvent& event) {
                                   pending_.push_back({layer, generation, event});
                               });
}

// ---------------------------------------------------------------- posing

void Animator::SampleState(int layer, int state, double time, Pose& out) {
    out.bones = rest_.bones;
    out.floats = rest_.floats;
    if (state < 0) return;
    ResolvedState& resolved = layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    const AnimationClip* clip = resolved.state->clip.get();
    if (!clip) return;
    if (resolved.clipVersion != clip->version()) needsRebind_ = true;  // the clip grew new paths
    const double length = clip->length();
    const float at =
        static_cast<float>(resolved.state->loop ? std::fmod(time, length) : std::min(time, length));
    const auto& tracks = clip->transformCurves();
    const size_t trackCount = std::min(tracks.size(), resolved.trackBindings.size());
    for (size_t i = 0; i < trackCount; ++i) {
        const TransformCurves& track = tracks[i];
        Pose::Bone& bone = out.bones[static_cast<size_t>(resolved.trackBindings[i])];
        if (track.animatesPosition()) bone.position = track.position.Evaluate(at);
        if (!track.euler.empty())
            bone.rotation = QuatFromEuler(track.euler.Evaluate(at));
        else if (!track.rotation.empty())
            bone.rotation = glm::normalize(track.rotation.Evaluate(at));
        if (track.animatesScale()) bone.scale = track.scale.Evaluate(at);
    }
    const auto& floats = clip->floatCurves();
    const size_t floatCount = std::min(floats.size(), resolved.floatBindings.size());
    for (size_t i = 0; i < floatCount; ++i)
        if (resolved.floatBindings[i] >= 0)
            out.floats[static_cast<size_t>(resolved.floatBindings[i])] = floats[i].curve.Evaluate(at);
}

void Animator::SampleLayer(int layer, Pose& out) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (!runtime.fading) {
        SampleState(layer, runtime.state, runtime.time, out);
        return;
    }
    Pose& to = scratch_[3];
    SampleState(layer, runtime.state, runtime.time, to);
    if (runtime.fromState >= 0) {
        SampleState(layer, runtime.fromState, runtime.fromTime, out);
    } else {
        out = runtime.frozen;
    }
    const float w = std::clamp(runtime.fadeElapsed / runtime.fadeDuration, 0.0f, 1.0f);
    for (size_t i = 0; i < out.bones.size() && i < to.bones.size(); ++i) {
        Pose::Bone& a = out.bones[i];
        const Pose::Bone& b = to.bones[i];
        a.position += (b.position - a.position) * w;
        a.rotation = glm::slerp(a.rotation, b.rotation, w);
        a.scale += (b.scale - a.scale) * w;
    }
    for (size_t i = 0; i < out.floats.size() && i < to.floats.size(); ++i)
        out.floats[i] += (to.floats[i] - out.floats[i]) * w;
}

void Animator::ComposeAndApply() {
    Pose& final = scratch_[0];
    Pose& layerPose = scratch_[1];
    final.bones = rest_.bones;
    final.floats = rest_.floats;
    for (int i = 0; i < layerCount(); ++i) {
        const LayerRuntime& runtime = layers_[static_cast<size_t>(i)];
        const float w = runtime.weight;
        if (w <= 0 || runtime.state < 0) continue;
        SampleLayer(i, layerPose);
        const bool additive = runtime.layer->blending == AnimatorLayerBlending::Additive;
        for (size_t b = 0; b < final.bones.size(); ++b) {
            const uint8_t channels = runtime.affects[b];
            if (!channels) continue;
            Pose::Bone& out = final.bones[b];
            const Pose::Bone& in = layerPose.bones[b];
            const Pose::Bone& rest = rest_.bones[b];
            if (additive) {
                if (channels & kPosition) out.position += (in.position - rest.position) * w;
                if (channels & kRotation)
                    out.rotation = out.rotation *
                                   glm::slerp(Quat(1, 0, 0, 0), glm::inverse(rest.rotation) * in.rotation, w);
                if (channels & kScale) out.scale += (in.scale - rest.scale) * w;
            } else if (w >= 1) {
                if (channels & kPosition) out.position = in.position;
                if (channels & kRotation) out.rotation = in.rotation;
                if (channels & kScale) out.scale = in.scale;
            } else {
                if (channels & kPosition) out.position += (in.position - out.position) * w;
                if (channels & kRotation) out.rotation = glm::slerp(out.rotation, in.rotation, w);
                if (channels & kScale) out.scale += (in.scale - out.scale) * w;
            }
        }
        for (size_t f = 0; f < final.floats.size(); ++f) {
            if (!runtime.affectsFloat[f]) continue;
            final.floats[f] = additive ? final.floats[f] + (layerPose.floats[f] - rest_.floats[f]) * w
                                       : final.floats[f] + (layerPose.floats[f] - final.floats[f]) * w;
        }
    }

    for (size_t b = 0; b < bindings_.size(); ++b) {
        const Binding& binding = bindings_[b];
        if (!binding.transform) continue;
        if (!Object::IsAlive(binding.object)) {
            needsRebind_ = true;  // part of the model was replaced
            continue;
        }
        Transform& target = *binding.transform;
        const Pose::Bone& pose = final.bones[b];
        if ((binding.channels & kPosition) && target.localPosition() != pose.position)
            target.SetLocalPosition(pose.position);
        // The transform normalises what it is given, so compare rotations with a tolerance;
        // a pose that holds still then leaves the transform's change stamp alone.
        if ((binding.channels & kRotation) &&
            std::abs(glm::dot(target.localRotation(), pose.rotation)) < kSameRotation)
            target.SetLocalRotation(pose.rotation);
        if ((binding.channels & kScale) && target.localScale() != pose.scale)
            target.SetLocalScale(pose.scale);
    }
    for (size_t f = 0; f < floatBindings_.size(); ++f) {
        auto* target = dynamic_cast<GameObject*>(Object::Lookup(floatBindings_[f].object));
        if (!target) continue;
        const float value = final.floats[f];
        const std::string& property = floatBindings_[f].property;
        for (IAnimatedFloatReceiver* receiver : target->GetComponents<IAnimatedFloatReceiver>())
            SafeCall("Animated float", [&] { receiver->OnAnimatedFloat(property, value); });
    }
}

void Animator::DispatchEvents() {
    if (pending_.empty()) return;
    std::vector<PendingEvent> events;
    events.swap(pending_);
    // Receivers may destroy this animator or its object, or change what it plays: check
    // what is still alive before each step and never touch members of a dead animator.
    const ObjectId self = Id();
    GameObject& object = gameObject();
    const ObjectId objectId = object.Id();
    std::vector<ObjectId> receivers;
    for (const PendingEvent& pending : events) {
        if (!Object::IsAlive(self) || !Object::IsAlive(objectId) || object.IsDestroying()) return;
        const size_t layer = static_cast<size_t>(pending.layer);
        if (layer >= layers_.size() || layers_[layer].generation != pending.generation) continue;
        receivers.clear();
        for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>())
            if (auto* component = dynamic_cast<Component*>(receiver)) receivers.push_back(component->Id());
        for (ObjectId id : receivers) {
            auto* component = dynamic_cast<Component*>(Object::Lookup(id));
            if (!component || !component->enabled()) continue;
            auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
            SafeCall("Animation event", [&] { receiver->OnAnimationEvent(pending.event); });
        }
    }
    if (Object::IsAlive(self) && pending_.empty()) {
        events.clear();
        pending_.swap(events);  // keeps the buffer for the next frame
    }
}

}  // namespace engine
