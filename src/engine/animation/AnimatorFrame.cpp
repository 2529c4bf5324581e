// An Animator's frame: advancing each layer, its transitions and events, and posing the
// bound transforms from the blended layers.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedFloatReceiver.h"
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

// As a float this is about 0.99999988. The dot product is the cosine of half the angle between the
// rotations, so differences below roughly 0.056 degrees count as equal.
constexpr float kSameRotation = 1 - 1e-7f;  // unit quaternions whose |dot| is below this differ

}  // namespace

// ---------------------------------------------------------------- a frame

void Animator::Evaluate(float seconds) {
    // Time moves on all layers before anything is posed, so the pose reflects transitions taken
    // this frame. Events go last because a receiver may destroy this animator, after which no
    // member may be touched.
    if (!controller_) return;
    // Posing only sets `needsRebind_`; the work waits until here, so bindings don't change halfway
    // through a frame.
    if (!bound_ || needsRebind_) BindAll();
    // Negative time or speed counts as zero, so playback can pause but not run backwards. A frame
    // of 0.02 seconds at speed 2 gives a step of 0.04.
    const double step = static_cast<double>(std::max(seconds, 0.0f)) * std::max(speed, 0.0f);
    for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, step);
    ComposeAndApply();
    DispatchEvents();
}

// Moves one layer on: the current state, then the source of a running blend, then the transitions.
// Events are queued along the way for DispatchEvents. A layer without a state does nothing.
void Animator::AdvanceLayer(int layer, double seconds) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (runtime.state < 0) return;
    const double before = runtime.time;
    runtime.time += seconds * StateRate(runtime.state, layer);
    // `fresh` includes an event exactly at the start time, once. Later windows leave out their
    // start, which the previous window already covered as its end.
    CollectEvents(layer, runtime.state, before, runtime.time, runtime.fresh);
    runtime.fresh = false;
    if (runtime.fading) {
        if (runtime.fromState >= 0) {
            const double fromBefore = runtime.fromTime;
            runtime.fromTime += seconds * StateRate(runtime.fromState, layer);
            // The outgoing state keeps playing and raising events until the blend ends. Its start
            // was handled while it was current, hence false.
            CollectEvents(layer, runtime.fromState, fromBefore, runtime.fromTime, false);
        }
        // The fade uses the animator's step without the state's rate: speeding up the state
        // doesn't shorten its blend, but speeding up the animator does.
        runtime.fadeElapsed += static_cast<float>(seconds);
        if (runtime.fadeElapsed >= runtime.fadeDuration) {
            runtime.fading = false;
            runtime.fromState = -1;
            runtime.frozen.bones.clear();
            runtime.frozen.floats.clear();
        }
    }
    // A blend that finished just above has cleared `fading`, so transitions are tested again in
    // the same frame.
    if (runtime.fading && !runtime.fadeInterruptible) return;
    const double length = StateLength(layer, runtime.state);
    // Unwrapped positions in units of the state's length: with a length of 2 seconds, going from
    // 2.9 to 3.1 seconds gives 1.45 to 1.55, which is inside the second loop.
    const double from = before / length, to = runtime.time / length;
    // Any-state transitions take precedence. Once one is taken, `runtime.state` is no longer the
    // state that `from` and `to` were measured on, so the state's own list must be skipped.
    if (TryTransitions(layer, runtime.anyState, runtime.state, from, to)) return;
    TryTransitions(layer, runtime.states[static_cast<size_t>(runtime.state)].transitions, runtime.state, from,
                   to);
}

// An empty list holds, which lets a transition with just an exit time through. Parameters of all
// types are stored as floats, and bools and triggers count as set when not zero.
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
                // Both sides are cut toward zero first, so a stored 2.9 equals a threshold of 2.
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

// Takes the first transition in the list that passes its checks and reports whether there was one,
// so order in the list is priority. At most one is taken per call.
bool Animator::TryTransitions(int layer, const std::vector<ResolvedTransition>& list, int fromState,
                              double fromPrevious, double fromNow) {
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    // The list is recognised by address, so callers must pass the layer's own `anyState`, not a
    // copy.
    const bool anyState = &list == &runtime.anyState;
    for (const ResolvedTransition& transition : list) {
        if (!transition.valid) continue;
        // Without this, an any-state transition whose condition stays true would restart its
        // destination again and again. A state's own transition back to itself isn't held back.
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

// Consumes the triggers and starts the blend. Layers advance in index order, so a trigger used by
// layer 0 already reads 0 when layer 1 tests it in the same frame.
void Animator::TakeTransition(int layer, const ResolvedTransition& transition) {
    for (const ResolvedCondition& condition : transition.conditions)
        if (controller_->parameters()[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger)
            parameters_[static_cast<size_t>(condition.parameter)] = 0;
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    const AnimatorTransition& definition = *transition.source;
    // Worked out before StartFade, while `runtime.state` is still the source whose length the
    // fraction refers to: 0.25 of a 4-second state is 1 second.
    const float seconds = definition.fixedDuration ? definition.duration
                                                   : definition.duration * StateLength(layer, runtime.state);
    StartFade(layer, transition.destination, definition.offset, seconds);
    // StartFade isn't given this setting, so it is stored separately once the fade is set up.
    runtime.fadeInterruptible = definition.canInterrupt;
}

// Only queues the events passed between `from` and `to`; receivers run later, in DispatchEvents.
// Each entry holds its own copy of the event and the layer's generation at this moment, by which
// stale entries are recognised. A state without a clip raises none.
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
    // Starting from the rest pose means whatever the clip has no curve for stays at rest. A
    // missing state or clip therefore yields the plain rest pose.
    out.bones = rest_.bones;
    out.floats = rest_.floats;
    if (state < 0) return;
    ResolvedState& resolved = layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    const AnimationClip* clip = resolved.state->clip.get();
    if (!clip) return;
    if (resolved.clipVersion != clip->version()) needsRebind_ = true;  // the clip grew new paths
    const double length = clip->length();
    // At 5 seconds, a clip of 2 seconds is sampled at 1 when the state loops and held at its end,
    // 2, when it doesn't.
    const float at =
        static_cast<float>(resolved.state->loop ? std::fmod(time, length) : std::min(time, length));
    const auto& tracks = clip->transformCurves();
    // A clip that has grown may have more tracks than were bound. The extra ones are left out
    // until the rebind at the next Evaluate.
    const size_t trackCount = std::min(tracks.size(), resolved.trackBindings.size());
    for (size_t i = 0; i < trackCount; ++i) {
        const TransformCurves& track = tracks[i];
        Pose::Bone& bone = out.bones[static_cast<size_t>(resolved.trackBindings[i])];
        if (track.animatesPosition()) bone.position = track.position.Evaluate(at);
        // Euler curves win when a track has both kinds of rotation.
        if (!track.euler.empty())
            bone.rotation = QuatFromEuler(track.euler.Evaluate(at));
        else if (!track.rotation.empty())
            bone.rotation = glm::normalize(track.rotation.Evaluate(at));
        if (track.animatesScale()) bone.scale = track.scale.Evaluate(at);
    }
    const auto& floats = clip->floatCurves();
    const size_t floatCount = std::min(floats.size(), resolved.floatBindings.size());
    // A negative binding marks a float track without a target, which is skipped.
    for (size_t i = 0; i < floatCount; ++i)
        if (resolved.floatBindings[i] >= 0)
            out.floats[static_cast<size_t>(resolved.floatBindings[i])] = floats[i].curve.Evaluate(at);
}

// Gives the layer's pose, blended from source to destination while a fade runs. `out` first
// receives the source and is then moved toward the destination in place.
void Animator::SampleLayer(int layer, Pose& out) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (!runtime.fading) {
        SampleState(layer, runtime.state, runtime.time, out);
        return;
    }
    // Needs a buffer other than `out`: ComposeAndApply already uses scratch 0 for the result and 1
    // for the layer's pose.
    Pose& to = scratch_[3];
    SampleState(layer, runtime.state, runtime.time, to);
    if (runtime.fromState >= 0) {
        SampleState(layer, runtime.fromState, runtime.fromTime, out);
    } else {
        // Copied rather than moved, because later frames of the same fade start from it again.
        out = runtime.frozen;
    }
    // Share of the destination: 0.03 seconds into a fade of 0.1 gives 0.3, so a position going
    // from 10 to 20 stands at 13.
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

// Stacks the layers on the rest pose in index order, then writes the result to the scene. The same
// index selects a bone in the poses, in `affects` and in `bindings_`, so these must stay in step.
void Animator::ComposeAndApply() {
    Pose& final = scratch_[0];
    Pose& layerPose = scratch_[1];
    final.bones = rest_.bones;
    final.floats = rest_.floats;
    for (int i = 0; i < layerCount(); ++i) {
        const LayerRuntime& runtime = layers_[static_cast<size_t>(i)];
        const float w = runtime.weight;
        // A layer at zero weight is only left out of the pose; its time, transitions and events
        // still ran in AdvanceLayer.
        if (w <= 0 || runtime.state < 0) continue;
        SampleLayer(i, layerPose);
        const bool additive = runtime.layer->blending == AnimatorLayerBlending::Additive;
        for (size_t b = 0; b < final.bones.size(); ++b) {
            const uint8_t channels = runtime.affects[b];
            if (!channels) continue;
            Pose::Bone& out = final.bones[b];
            const Pose::Bone& in = layerPose.bones[b];
            const Pose::Bone& rest = rest_.bones[b];
            // Additive layers contribute their distance from rest: with rest at 1, the layer at
            // 1.5 and a weight of 0.5, 0.25 is added. For rotations, that distance is the turn
            // from rest to the layer's pose, scaled by the weight and applied after the rotation
            // built so far, in its local frame.
            if (additive) {
                if (channels & kPosition) out.position += (in.position - rest.position) * w;
                if (channels & kRotation)
                    out.rotation = out.rotation *
                                   glm::slerp(Quat(1, 0, 0, 0), glm::inverse(rest.rotation) * in.rotation, w);
                if (channels & kScale) out.scale += (in.scale - rest.scale) * w;
            } else if (w >= 1) {
                // At full weight the layers below no longer matter, so the values are copied
                // without blending. Weights above 1 end up here too and don't overshoot.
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
        // Only channels the controller's clips move are written, so the others stay free for other
        // code to set.
        if (!binding.transform) continue;
        // Must come before the transform is used: the pointer is only valid while the object
        // lives. The remaining bindings are still posed this frame.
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
    // Targets are looked up by id each frame, and one that has gone is skipped. Unlike transforms,
    // receivers get the value every frame, even when it hasn't changed.
    for (size_t f = 0; f < floatBindings_.size(); ++f) {
        auto* target = dynamic_cast<GameObject*>(Object::Lookup(floatBindings_[f].object));
        if (!target) continue;
        const float value = final.floats[f];
        const std::string& property = floatBindings_[f].property;
        for (IAnimatedFloatReceiver* receiver : target->GetComponents<IAnimatedFloatReceiver>())
            SafeCall("Animated float", [&] { receiver->OnAnimatedFloat(property, value); });
    }
}

// Delivers what CollectEvents queued, in that order, to the enabled receivers on the animator's
// own object.
void Animator::DispatchEvents() {
    if (pending_.empty()) return;
    std::vector<PendingEvent> events;
    // Takes the queue away first, so that events queued by a receiver land in `pending_` and don't
    // disturb the loop below.
    events.swap(pending_);
    // Receivers may destroy this animator or its object, or change what it plays: check
    // what is still alive before each step and never touch members of a dead animator.
    const ObjectId self = Id();
    GameObject& object = gameObject();
    const ObjectId objectId = object.Id();
    std::vector<ObjectId> receivers;
    for (const PendingEvent& pending : events) {
        // The order matters: `object` may only be asked whether it is being destroyed once its id
        // has proved alive.
        if (!Object::IsAlive(self) || !Object::IsAlive(objectId) || object.IsDestroying()) return;
        const size_t layer = static_cast<size_t>(pending.layer);
        // A receiver may have changed what plays, so the layer can be gone or have a new
        // generation. Such an event is dropped, while those of other layers go on.
        if (layer >= layers_.size() || layers_[layer].generation != pending.generation) continue;
        receivers.clear();
        // Ids are gathered before the first call because a receiver may remove components, which
        // would leave raw pointers dangling.
        for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>())
            if (auto* component = dynamic_cast<Component*>(receiver)) receivers.push_back(component->Id());
        for (ObjectId id : receivers) {
            // Looked up again right before the call, so a component that an earlier receiver
            // destroyed or disabled doesn't get the event.
            auto* component = dynamic_cast<Component*>(Object::Lookup(id));
            if (!component || !component->enabled()) continue;
            auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
            SafeCall("Animation event", [&] { receiver->OnAnimationEvent(pending.event); });
        }
    }
    // The swap happens only if receivers queued nothing new; otherwise those events would be lost
    // with the local vector.
    if (Object::IsAlive(self) && pending_.empty()) {
        events.clear();
        pending_.swap(events);  // keeps the buffer for the next frame
    }
}

}  // namespace engine
