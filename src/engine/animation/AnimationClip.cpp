/*
 * Builds a clip's data: curves per object path, float curves per path and property, and a list of
 * events ordered by time. The setters return the clip so that calls can be chained. `version_`
 * rises when the set of animated things changes, not when a curve's keys do, so equal versions do
 * not mean equal curves.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {
// Keeps the length above zero: a clip made with 0 or a negative length lasts 0.0001 seconds.
constexpr float kMinimumLengthSeconds = 1e-4f;
}

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(std::max(lengthSeconds, kMinimumLengthSeconds)), loop_(loop) {}

void AnimationClip::SetLength(float seconds) {
    length_ = std::max(seconds, kMinimumLengthSeconds);
    // Shortening a 2 second clip to 1 moves an event at 1.5 to 1, and lengthening it again does
    // not move it back. Clamping cannot swap two events, so the list stays sorted.
    for (AnimationEvent& event : events_) event.time = std::clamp(event.time, 0.0f, length_);
}

// Finds the track for a path or adds one, so each path has a single track. Adding raises the
// version by itself, and the calling setter may raise it again; only the fact that it changed
// carries meaning.
TransformCurves& AnimationClip::Track(std::string_view path) {
    for (TransformCurves& track : transforms_)
        if (track.path == path) return track;
    ++version_;
    return transforms_.emplace_back(TransformCurves{std::string(path)});
}

AnimationClip& AnimationClip::SetPosition(std::string_view path, Vec3Curve curve) {
    TransformCurves& track = Track(path);
    // Compared before the move, while the old curve is still there. Replacing a curve of three
    // keys with one of five leaves the version alone; going from none to some, or back, raises it.
    if (track.position.empty() != curve.empty()) ++version_;
    track.position = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::SetEuler(std::string_view path, Vec3Curve degrees) {
    TransformCurves& track = Track(path);
    // Asks about the track's rotation as a whole, not only its euler curve, and has to do so
    // before `euler` is overwritten.
    if (track.animatesRotation() != !degrees.empty()) ++version_;
    track.euler = std::move(degrees);
    return *this;
}

AnimationClip& AnimationClip::SetRotation(std::string_view path, QuatCurve curve) {
    TransformCurves& track = Track(path);
    if (track.animatesRotation() != !curve.empty()) ++version_;
    track.rotation = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::SetScale(std::string_view path, Vec3Curve curve) {
    TransformCurves& track = Track(path);
    if (track.scale.empty() != curve.empty()) ++version_;
    track.scale = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::SetFloat(std::string_view path, std::string_view property,
                                       AnimationCurve curve) {
    // A known pair of path and property has its curve replaced without a new version, even when
    // the new curve is empty.
    for (FloatCurveTrack& track : floats_)
        if (track.path == path && track.property == property) {
            track.curve = std::move(curve);
            return *this;
        }
    ++version_;
    floats_.push_back({std::string(path), std::string(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter,
                                       float floatParameter, int intParameter) {
    // Clamped to the length at the time of the call, so set the length first: an event at 3 on a 2
    // second clip is stored at 2 and stays there if the clip grows to 4.
    AnimationEvent event{std::clamp(time, 0.0f, length_), std::move(functionName), std::move(stringParameter),
                         floatParameter, intParameter};
    // Places the event after those with the same time, so equal times keep the order in which they
    // were added: with events at 0.5, 1 and 1, another at 1 goes last. The search relies on the
    // list being sorted.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

}  // namespace engine
