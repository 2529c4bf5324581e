#pragma once
// Makes tweens. Every tween has an owner and dies, silently, with it: value tweens die
// with the object passed as `owner` (usually the component that starts them), transform
// shorthands with the transform's object; `SetLink` binds a further owner. A new tween
// plays at once, in scaled game time, with the default ease OutQuad, and is killed when
// it completes (see Tween for all of that). Durations are seconds.
//
//   Tweens::To(*this, [this] { return glow; }, [this](float v) { glow = v; }, 1.0f, 0.4f);
//   Tweens::Move(coin.transform(), counterPosition, 0.6f).SetEase(Ease::InBack).OnComplete(add);
//   Tweens::Counter(*this, shown, money, 1.0f, [this](long long v) { label->SetText(Format(v)); });
//   Tweens::Scale(bubble, 1.0f, 0.25f).SetUpdate(true);  // runs while the game is paused
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode : uint8_t {
    Shortest,   // turns the short way to the end rotation
    Beyond360,  // turns through the Euler angles as given: (0, 720, 0) spins twice
};

enum class PathType : uint8_t { Linear, CatmullRom };

class Tweens {
  public:
    // Values, from the getter's value at the first start to `end`.
    static Tween To(const Object& owner, std::function<float()> get, std::function<void(float)> set,
                    float end, float seconds);
    static Tween To(const Object& owner, std::function<Vec2()> get, std::function<void(const Vec2&)> set,
                    Vec2 end, float seconds);
    static Tween To(const Object& owner, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                    Vec3 end, float seconds);
    // Turns the short way.
    static Tween To(const Object& owner, std::function<Quat()> get, std::function<void(const Quat&)> set,
                    Quat end, float seconds);
    static Tween To(const Object& owner, std::function<Color()> get, std::function<void(const Color&)> set,
                    Color end, float seconds);
    // The alpha of a colour, to `alpha`.
    static Tween Fade(const Object& owner, std::function<Color()> get, std::function<void(const Color&)> set,
                      float alpha, float seconds);
    // Whole numbers from `from` to `to`, exact for any amount of money; `set` runs on every update.
    static Tween Counter(const Object& owner, long long from, long long to, float seconds,
                         std::function<void(long long)> set);
    // Types `end` over the getter's text, one character at a time (see TextTrack).
    static Tween Text(const Object& owner, std::function<std::string()> get,
                      std::function<void(const std::string&)> set, std::string end, float seconds,
                      bool richText = true);

    // Transforms. Positions and rotations are world values, unless Local; punches and
    // shakes act on local values and end where they began.
    static Tween Move(Transform& target, Vec3 end, float seconds);
    static Tween LocalMove(Transform& target, Vec3 end, float seconds);
    static Tween Rotate(Transform& target, Vec3 eulerDegrees, float seconds,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& target, Vec3 eulerDegrees, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& target, Vec3 end, float seconds);
    static Tween Scale(Transform& target, float uniformEnd, float seconds);
    // Out by `punch` and back; `vibrato` swings in all; `elasticity` 0 never swings back
    // past the start, 1 swings back as far as out.
    static Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform& target, Vec3 punchDegrees, float seconds, int vibrato = 10,
                               float elasticity = 1);
    // Random jolts within `strength` per axis; `randomness` (degrees, 0 to 180) is how far
    // each jolt turns from straight back across; with `fadeOut` they shrink to nothing.
    static Tween ShakePosition(Transform& target, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& target, float seconds, Vec3 strengthDegrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& target, float seconds, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    // To the world position `end` in `count` hops of `power` world units high.
    static Tween Jump(Transform& target, Vec3 end, float power, int count, float seconds);
    // The same in the parent's space: the hops follow a parent that moves meanwhile.
    static Tween LocalJump(Transform& target, Vec3 end, float power, int count, float seconds);
    // Through world points, from where the target is when the tween starts.
    static Tween Path(Transform& target, std::vector<Vec3> points, float seconds,
                      PathType type = PathType::Linear);

    // An empty sequence, to fill before it first moves; it plays like any tween.
    static engine::Sequence NewSequence(const Object& owner);

    // Kills every tween owned by or acting on `id`, raising their OnKill.
    static void KillAll(ObjectId id, bool complete = false);
    // Tweens alive in the world.
    static size_t ActiveCount();
};

}  // namespace engine
