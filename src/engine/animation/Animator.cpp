/*
 * Keeps an animator's controller, bindings, layer states and parameters in step. Taking a
 * controller resolves names to indexes and starts default states, then puts back the parameter
 * values and playing states that still fit. Binding gathers the paths that the clips move, finds
 * their transforms and records rest poses. bindings_, rest_.bones and each layer's affects list
 * share one index, so they are rebuilt together. Play and CrossFade only change a layer's runtime
 * record; the pose is not written there. Calls that need a layer or parameter do nothing useful
 * until a controller has been set.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/AnimatedFloatReceiver.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/EventWindow.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using animator_detail::kPosition;
using animator_detail::kRotation;
using animator_detail::kScale;

// Stands in for the length of a state without a clip. It must stay above zero because state info
// divides time by the length.
constexpr float kEmptyStateSeconds = 1;

// Has static lifetime because GetCurrentStateName returns a reference, which must stay valid when
// there is no state to name.
const std::string kNoName;

// An empty mask admits every path, and so does an empty entry, since "" is the root above all
// paths. Otherwise an entry admits itself and whatever lies below it. The slash test stops partial
// names: "Body/Arm" admits "Body/Arm/Hand" but not "Body/Armor", where the character after the
// prefix is "o".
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

// Packs the parts a track has keys for into one bit each, so that the needs of several clips can
// be merged with a bitwise or.
uint8_t ChannelsOf(const TransformCurves& track) {
    return static_cast<uint8_t>((track.animatesPosition() ? kPosition : 0) |
                                (track.animatesRotation() ? kRotation : 0) |
                                (track.animatesScale() ? kScale : 0));
}

}  // namespace

// Defined here because the header only declares the element types of the member vectors, and
// constructing or destroying those vectors needs the full types.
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
    // The name is a view into the old controller, which may be freed when controller_ is replaced
    // below, so it is copied into a string. The position in this list is the layer index.
    std::vector<Kept> kept;
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorStateInfo info = GetCurrentStateInfo(i);
        kept.push_back({std::string(info.name), info.normalizedTime});
    }
    // Holds copies of the parameters for the same reason: name and type must outlive the old
    // controller.
    std::vector<std::pair<AnimatorParameter, float>> oldValues;
    if (controller_)
        for (size_t i = 0; i < parameters_.size(); ++i)
            oldValues.emplace_back(controller_->parameters()[i], parameters_[i]);

    controller_ = std::move(controller);
    // Events queued under the old controller are dropped rather than delivered under the new one.
    pending_.clear();
    if (!controller_) {
        // Rest values go back before the lists are cleared, since RestoreRest reads the binding by
        // index. With bound_ false and no bindings left, a later controller captures its rest
        // poses afresh from these restored values.
        for (size_t i = 0; i < bindings_.size(); ++i) RestoreRest(i, bindings_[i].channels);
        bindings_.clear();
        floatBindings_.clear();
        layers_.clear();
        parameters_.clear();
        bound_ = false;
        return;
    }
    // Resolve resets parameters, weights and states to their defaults, so the kept values and
    // states have to be laid over it afterwards. Layer weights are not carried over.
    Resolve();
    for (auto& [parameter, value] : oldValues) {
        // Matching goes by name, then type, so parameters may sit in another order in the new
        // controller. A trigger that was set stays set.
        const int index = controller_->FindParameter(parameter.name);
        if (index >= 0 && controller_->parameters()[static_cast<size_t>(index)].type == parameter.type)
            parameters_[static_cast<size_t>(index)] = value;
    }
    for (int i = 0; i < layerCount(); ++i) {
        LayerRuntime& layer = layers_[static_cast<size_t>(i)];
        // Layers beyond the old count have nothing to keep and stay in the default state that
        // Resolve started.
        const int same = i < static_cast<int>(kept.size())
                             ? layer.layer->FindState(kept[static_cast<size_t>(i)].state)
                             : -1;
        if (same >= 0) {
            // Normalised time is carried, not seconds: 2.25 on a new clip of 0.4 seconds becomes
            // 0.9 seconds, again a quarter into the third pass. A running blend is not carried,
            // because StartState ends it.
            StartState(i, same, kept[static_cast<size_t>(i)].normalizedTime);
            layer.fresh = false;  // it goes on: its events at this moment were already raised
        }
    }
    // A controller taken while the model is still being built binds on its first frame.
    if (bound_) BindAll();
}

// Builds the runtime layers from controller_, which must not be null. Names become indexes here,
// so playback needs no string lookups for them. The runtime records keep pointers into the
// controller and depend on controller_ holding it alive.
void Animator::Resolve() {
    const AnimatorController& controller = *controller_;
    parameters_.clear();
    // Triggers start unset whatever their default value says.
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
                // The index stays at -1 when the name is missing or not a float, and StateRate
                // then uses the state's own speed alone.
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
        // Without a named default the first state is used; a layer with no states gets -1, meaning
        // that it plays nothing.
        runtime.defaultState = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                          : layer.FindState(layer.defaultState);
        if (runtime.defaultState < 0 && !layer.states.empty()) {
            log::Warn("Animator controller {}: layer {} has no default state {}", controller.name(),
                      layer.name, layer.defaultState);
            runtime.defaultState = 0;
        }
    }
    // Comes last because starting a state looks up its length in the resolved states built above.
    EnterDefaultStates();
}

// Turns a transition's names into indexes and decides whether it can be used. Problems are logged
// here, once per resolve, instead of each time the transition is tested.
Animator::ResolvedTransition Animator::ResolveTransition(const AnimatorTransition& transition,
                                                         int layer) const {
    const AnimatorController& controller = *controller_;
    ResolvedTransition resolved;
    resolved.source = &transition;
    resolved.destination = controller.layer(layer).FindState(transition.destination);
    // A transition needs something to set it off: an exit time or at least one condition. With
    // neither, it is marked invalid.
    resolved.valid = resolved.destination >= 0 && (transition.hasExitTime || !transition.conditions.empty());
    if (resolved.destination < 0)
        log::Warn("Animator controller {}: transition to missing state {}", controller.name(),
                  transition.destination);
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = controller.FindParameter(condition.parameter);
        bool fits = index >= 0;
        if (fits) {
            const AnimatorParameterType type = controller.parameters()[static_cast<size_t>(index)].type;
            // Each mode accepts only certain types. Equality is limited to ints, so Equals on a
            // float parameter makes the transition invalid, while Greater accepts both.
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
        // The condition is stored even when it doesn't fit, and its index may then be -1, so valid
        // has to be checked before the index is used.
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

// Returns the path's index, appending an unbound entry if the path is new. BindAll fills in the
// transform and channels and grows rest_.bones to match.
int Animator::BindPath(const std::string& path) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    bindings_.push_back({path, nullptr, ObjectId{}, 0});
    return static_cast<int>(bindings_.size()) - 1;
}

// Works in three stages: collect what the clips want, carry over or release old bindings, then
// find transforms and rebuild the index tables of every layer. It can run again at any time while
// a controller is set; transforms that stay bound keep their first rest pose.
void Animator::BindAll() {
    bound_ = true;
    needsRebind_ = false;
    // What the controller moves, path by path.
    std::vector<std::pair<std::string, uint8_t>> wanted;
    // Merges channels per path over all clips. The returned reference is good only until the next
    // call, because adding a path can move the vector's elements.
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
        // Stays 0 when no clip wants the path any more, which releases the whole binding.
        uint8_t now = 0;
        for (auto& [path, channels] : wanted)
            if (path == bindings_[i].path) now = channels;
        // Restores only the channels that are being dropped. If position and scale were moved and
        // now only position is, the scale goes back to rest and the position is left as it stands.
        // This must run while bindings_ and rest_ still hold the old order.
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
        // New entries get a default rest pose, which remains in place until their transform is
        // found.
        if (rest_.bones.size() < bindings_.size()) rest_.bones.resize(bindings_.size());
    }
    // Find the transforms; one seen for the first time gives its rest pose.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        // A living transform is not looked up again, since reading its values now would take an
        // animated pose for the rest pose.
        if (binding.transform && Object::IsAlive(binding.object)) continue;
        binding.transform = transform().Find(binding.path);
        binding.object = binding.transform ? binding.transform->gameObject().Id() : ObjectId{};
        if (!binding.transform) continue;
        // All three parts are recorded, even those not animated yet, so a later controller that
        // moves another part has a rest value for it.
        rest_.bones[i] = {binding.transform->localPosition(), binding.transform->localRotation(),
                          binding.transform->localScale()};
    }

    floatBindings_.clear();
    for (auto& [path, property] : wantedFloats) {
        Transform* target = transform().Find(path);
        // A missing target still gets an entry with an empty id, which keeps the float indexes
        // lined up.
        floatBindings_.push_back({path, property, target ? target->gameObject().Id() : ObjectId{}});
    }
    rest_.floats.assign(floatBindings_.size(), 0.0f);

    // The keys are views of the paths inside bindings_, so bindings_ must not grow while this map
    // is in use.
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
            // Remembers which set of paths these tables were built for; the clip's version grows
            // when that set changes.
            state.clipVersion = clip->version();
            for (const TransformCurves& track : clip->transformCurves()) {
                const int index = byPath.at(track.path);
                // One index is added per track, in the clip's order, even for masked tracks. The
                // mask only decides what goes into affects.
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
    // The working poses are copied from rest_ again so that their sizes match the new bindings.
    scratch_.assign(4, rest_);
}

// Writes the chosen channels back to rest. It does nothing if the transform was never found or its
// object is gone, so callers may pass any current binding.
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

// Replaces the layer's state and drops any blend in progress. A negative start time counts as 0.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int found = LayerOfState(state, layer);
    if (found < 0) {
        log::Error("Animator on {}: no state {}{}", gameObject().name(), state,
                   controller_ ? "" : " (it has no controller)");
        return false;
    }
    LayerRuntime& runtime = layers_[static_cast<size_t>(found)];
    StartState(found, runtime.layer->FindState(state), std::max(normalizedTime, 0.0f));
    // Counts changes requested through Play and CrossFade. StartState and StartFade leave it
    // alone, so the starts made by SetController do not add to it.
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
    // Compares with the state being blended into, so repeating the request during the blend
    // doesn't restart it either. It counts as success, though neither the time nor the generation
    // changes.
    if (index == runtime.state && runtime.states[static_cast<size_t>(index)].state->loop) return true;
    StartFade(found, index, std::max(normalizedTime, 0.0f), seconds);
    // Set after StartFade, which does not touch this flag itself.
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

// Takes the state before the layer, the reverse of StateLength; both are ints, so swapped
// arguments still compile. A speed of 1.5 with a parameter of 2 gives 3, and a product below 0
// becomes 0, so states never run backwards.
float Animator::StateRate(int state, int layer) const {
    if (state < 0) return 0;
    const ResolvedState& resolved = layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    float rate = resolved.state->speed;
    if (resolved.speedParameter >= 0) rate *= parameters_[static_cast<size_t>(resolved.speedParameter)];
    return std::max(rate, 0.0f);
}

// Starts a state with no blend. A state of -1 is allowed and leaves the layer empty. Time is kept
// in seconds: 0.5 on a clip of 0.8 seconds gives 0.4.
void Animator::StartState(int layer, int state, float normalizedTime) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    runtime.state = state;
    runtime.time = static_cast<double>(normalizedTime) * StateLength(layer, state);
    // Marks a state that has just been entered. SetController clears it again for states that
    // merely continue.
    runtime.fresh = true;
    runtime.fading = false;
    runtime.fromState = -1;
    runtime.frozen.bones.clear();
    runtime.frozen.floats.clear();
}

// Begins a blend from the present state, or from a frozen pose if a blend is already running. The
// old state and time have to be saved or sampled before they are overwritten further down.
void Animator::StartFade(int layer, int state, float normalizedTime, float seconds) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    // With no duration or nothing to blend from, this is a plain start, so fadeDuration is always
    // above 0 during a blend begun here.
    if (seconds <= 0 || runtime.state < 0) {
        StartState(layer, state, normalizedTime);
        return;
    }
    if (runtime.fading && bound_) {
        // Blend on from exactly what is shown now, whatever it was blending.
        Pose shown = rest_;
        SampleLayer(layer, shown);
        runtime.frozen = std::move(shown);
        // A source of -1 during a blend means that the frozen pose is used. BindAll relies on this
        // to end such blends, and GetPreviousStateInfo to report nothing.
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
    // At 1.25 seconds into a clip of 0.5 seconds this gives 2.5: two passes done and half of the
    // third. The animator's speed is clamped on its own, before it is multiplied with the state's
    // rate.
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
    // Shared check for the setters and getters; operation only names the caller in the warning.
    // Types must match exactly, so SetFloat on an int parameter is refused rather than converted.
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
    // A failed lookup reads as 0, the same as a parameter that holds 0; HasParameter tells the two
    // apart without logging a warning, though it ignores the type.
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
    // A weight of 1.5 is stored as 1 and -0.2 as 0. The value outlasts Rebind but not
    // SetController, which builds new layers with their default weights.
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

}  // namespace engine
