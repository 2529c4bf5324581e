#pragma once
// A named piece of motion built in code: keyframed local position, rotation and scale of
// transforms found by a path below the animated object ("Body/Head"; "" is the object
// itself), named float curves, and events at times. Clips are shared between every
// animator that plays them, so build one completely before handing it out.
//
//   auto hop = std::make_shared<AnimationClip>("Jump", 0.5f, false);
//   hop->SetPosition("Body", {{0, {0, 0, 0}}, {0.25f, {0, 0.6f, 0}}, {0.5f, {0, 0, 0}}});
//   hop->SetScale("Body", Vec3Curve({{0, Vec3(1.2f, 0.8f, 1.2f)}, {0.15f, Vec3(1)}}, Interpolation::Smooth));
//   hop->AddEvent(0.25f, "Break");
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Curve.h"

namespace engine {

// What a clip does to one transform. An empty curve leaves that part alone; rotation is
// taken from the Euler curve (degrees, applied z, x, y) when it has keys, else from the
// quaternion curve.
struct TransformCurves {
    std::string path;
    Vec3Curve position;
    Vec3Curve euler;
    QuatCurve rotation;
    Vec3Curve scale;

    bool animatesPosition() const { return !position.empty(); }
    bool animatesRotation() const { return !euler.empty() || !rotation.empty(); }
    bool animatesScale() const { return !scale.empty(); }
};

struct FloatCurveTrack {
    std::string path;
    std::string property;  // handed to IAnimatedFloatReceiver
    AnimationCurve curve;
};

class AnimationClip {
  public:
    AnimationClip(std::string name, float lengthSeconds, bool loop = false);

    const std::string& name() const { return name_; }
    // Seconds; at least a tiny positive value so normalised time is always defined.
    float length() const { return length_; }
    void SetLength(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Each replaces that part's curve for the path, keeping the path's other curves; a
    // curve brings its own interpolation.
    AnimationClip& SetPosition(std::string_view path, Vec3Curve curve);
    AnimationClip& SetEuler(std::string_view path, Vec3Curve degrees);
    AnimationClip& SetRotation(std::string_view path, QuatCurve curve);
    AnimationClip& SetScale(std::string_view path, Vec3Curve curve);
    AnimationClip& SetFloat(std::string_view path, std::string_view property, AnimationCurve curve);
    // Times outside the clip are clamped into it.
    AnimationClip& AddEvent(float time, std::string functionName, std::string stringParameter = {},
                            float floatParameter = 0, int intParameter = 0);

    const std::vector<TransformCurves>& transformCurves() const { return transforms_; }
    const std::vector<FloatCurveTrack>& floatCurves() const { return floats_; }
    // Sorted by time; events at the same time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Grows whenever the set of animated paths changes, so animators know to bind again.
    uint64_t version() const { return version_; }

  private:
    TransformCurves& Track(std::string_view path);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<TransformCurves> transforms_;
    std::vector<FloatCurveTrack> floats_;
    std::vector<AnimationEvent> events_;
    uint64_t version_ = 1;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
