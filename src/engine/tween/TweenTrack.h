#pragma once
// What a tween drives, behind the tween engine's back: a value through a getter and a
// setter, or one of the shapes of the transform shorthands (punch, shake, jump, path)
// and of text. The engine hands a track the eased share of the current loop; the track
// reads its start when the tween first starts and writes its target. Internal to the
// tween service and its factories.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    // Reads the start from the target; once per tween, when it first starts.
    virtual void Begin() {}
    // Writes the value for `share` of the way (0 start, 1 end; eased, may overshoot).
    // `loopOffset` counts the whole changes added by incremental loops.
    virtual void Apply(float share, int loopOffset) = 0;
    // Value changes; false when the track has no such value or the kind differs.
    virtual bool SetStart(const TweenValue& value) { return false; }
    virtual bool SetEnd(const TweenValue& value) { return false; }
    virtual void SetRelative(bool relative) {}
    // True when the start was given rather than read, so it can be shown before the first start.
    virtual bool HasGivenStart() const { return false; }
};

// From a start (read at the first start, or given) to an end, through a getter and a
// setter. Quaternions turn the short way; Euler rotations may turn past 360 degrees.
class ValueTrack : public TweenTrack {
  public:
    enum class Blend : uint8_t { Linear, Slerp, EulerShortest };
    ValueTrack(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set, TweenValue end,
               Blend blend = Blend::Linear);

    void Begin() override;
    void Apply(float share, int loopOffset) override;
    bool SetStart(const TweenValue& value) override;
    bool SetEnd(const TweenValue& value) override;
    void SetRelative(bool relative) override { relative_ = relative; }
    bool HasGivenStart() const override { return startGiven_; }

  private:
    TweenValue Evaluate(float share, int loopOffset) const;

    std::function<TweenValue()> get_;
    std::function<void(const TweenValue&)> set_;
    TweenValue start_, end_;
    Blend blend_;
    bool startGiven_ = false;
    bool relative_ = false;
};

enum class PunchKind : uint8_t { Position, Scale, Rotation };

// Swings a local position, scale or rotation out by `punch` and back, `vibrato` swings
// in all, each smaller than the one before; it ends where it began.
class PunchTrack : public TweenTrack {
  public:
    PunchTrack(Transform& target, PunchKind kind, Vec3 punch, int vibrato, float elasticity);
    void Begin() override;
    void Apply(float share, int loopOffset) override;
    bool SetEnd(const TweenValue& value) override;

  private:
    Transform& target_;
    PunchKind kind_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 base_{0};
    Quat baseRotation_{1, 0, 0, 0};
};

// Shakes a local position, scale or rotation between random points within `strength`,
// `vibrato` points in all; the seed comes from the world's drawing random source.
class ShakeTrack : public TweenTrack {
  public:
    ShakeTrack(Transform& target, PunchKind kind, Vec3 strength, int vibrato, float randomnessDegrees,
               bool fadeOut, uint64_t seed);
    void Begin() override;
    void Apply(float share, int loopOffset) override;

  private:
    Transform& target_;
    PunchKind kind_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    uint64_t seed_;
    Vec3 base_{0};
    Quat baseRotation_{1, 0, 0, 0};
    std::vector<Vec3> points_;  // offsets; the first and last are 0
};

// Moves to a world position along `count` hops of `power` world units high.
class JumpTrack : public TweenTrack {
  public:
    // `local`: the end and the hops are in the parent's space (a stack on a moving back).
    JumpTrack(Transform& target, Vec3 end, float power, int count, bool local = false);
    void Begin() override;
    void Apply(float share, int loopOffset) override;
    bool SetEnd(const TweenValue& value) override;

  private:
    Transform& target_;
    Vec3 start_{0}, end_;
    float power_;
    int count_;
    bool local_;
};

// Moves through world points from where the target is, at even speed along the way;
// straight between points, or on a curve through them.
class PathTrack : public TweenTrack {
  public:
    PathTrack(Transform& target, std::vector<Vec3> points, bool curved);
    void Begin() override;
    void Apply(float share, int loopOffset) override;

  private:
    Vec3 PointAt(float distance) const;

    Transform& target_;
    std::vector<Vec3> points_;
    bool curved_;
    std::vector<Vec3> samples_;     // the way, as short straight pieces
    std::vector<float> distances_;  // length of the way up to each sample
};

// Types a text over the one it starts from, character by character (UTF-8). With rich
// text, markup tags take no time, and the tags of the part not yet shown are kept so
// that the markup stays balanced.
class TextTrack : public TweenTrack {
  public:
    TextTrack(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end,
              bool richText);
    void Begin() override;
    void Apply(float share, int loopOffset) override;

  private:
    struct Piece {
        std::string text;
        bool tag = false;
    };
    static std::vector<Piece> Split(const std::string& text, bool richText);

    std::function<std::string()> get_;
    std::function<void(const std::string&)> set_;
    std::string endText_;
    bool richText_;
    std::vector<Piece> start_, end_;
    size_t endGlyphs_ = 0;
    int shown_ = -1;  // glyphs of the end text last written
};

}  // namespace engine
