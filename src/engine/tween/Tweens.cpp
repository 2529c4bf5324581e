/*
 * Each factory here packs its arguments into a track, and Make wraps that track in a TweenCore and
 * hands it to the tween service, which returns the handle the caller gets. Value and text tweens
 * name their owner as the link and leave the target empty, while transform tweens name the
 * transform's object as the target. Tracks keep the callbacks, or a plain pointer or reference to
 * the transform, and do the reading and writing later. Creating a tween requires the service,
 * whereas KillAll and ActiveCount also work when there is none.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// The core is filled completely before Add, because ownership then passes to the service and this
// function keeps only the handle. The track may be null, as it is for a sequence.
Tween Make(ObjectId target, ObjectId link, std::unique_ptr<TweenTrack> track, float seconds,
           TweenCore::Type type = TweenCore::Type::Tweener) {
    TweenService& service = TweenService::Require();
    auto core = std::make_unique<TweenCore>(service, type);
    core->target = target;
    core->link = link;
    core->track = std::move(track);
    // A negative duration counts as zero: -0.5 becomes 0.
    core->duration = std::max(0.0f, seconds);
    return service.Add(std::move(core));
}

// The end value must have the same kind as the values `get` returns. The callers get this from
// TweenValue's implicit constructors, which turn a float into a Scalar and a Color into a Color.
Tween MakeValue(const Object& owner, std::function<TweenValue()> get,
                std::function<void(const TweenValue&)> set, TweenValue end, float seconds,
                ValueTrack::Blend blend = ValueTrack::Blend::Linear) {
    return Make({}, owner.Id(), std::make_unique<ValueTrack>(std::move(get), std::move(set), end, blend),
                seconds);
}

Tween MakeOnTransform(Transform& target, std::unique_ptr<TweenTrack> track, float seconds) {
    return Make(target.gameObject().Id(), {}, std::move(track), seconds);
}

// The getter reports Euler angles in both modes, so start and end are both Vec3 and only the blend
// decides how the turn runs. The closures hold the bare pointer `t`, which is valid only as long
// as the transform is.
Tween MakeRotation(Transform& target, Vec3 euler, float seconds, RotateMode mode, bool local) {
    Transform* t = &target;
    auto get = [t, local] { return TweenValue(local ? t->localEulerAngles() : t->eulerAngles()); };
    // Shortest turns arrive as quaternions, Beyond360 turns as Euler angles.
    auto set = [t, local](const TweenValue& value) {
        // The kind has to be checked before converting: AsVec3 on a quaternion would take its x, y
        // and z for degrees.
        const Quat q = value.kind == TweenValueKind::Quat ? value.AsQuat() : QuatFromEuler(value.AsVec3());
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    // From a yaw of 350 to an end of 10, Shortest turns 20 degrees forward, while Linear counts
    // down through 340.
    const auto blend =
        mode == RotateMode::Shortest ? ValueTrack::Blend::EulerShortest : ValueTrack::Blend::Linear;
    return MakeOnTransform(target, std::make_unique<ValueTrack>(get, set, TweenValue(euler), blend), seconds);
}

}  // namespace

// The value is blended in double and narrowed to float only when it is handed to `set`.
Tween Tweens::To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
    return MakeValue(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(static_cast<float>(v.AsScalar())); }, end, seconds);
}

Tween Tweens::To(const Object& owner, std::function<Vec2()> get, std::function<void(const Vec2&)> set,
                 Vec2 end, float seconds) {
    return MakeValue(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(v.AsVec2()); }, end, seconds);
}

Tween Tweens::To(const Object& owner, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                 Vec3 end, float seconds) {
    return MakeValue(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(v.AsVec3()); }, end, seconds);
}

// Rotations need Slerp, since blending the four components linearly would give quaternions that
// are not of unit length.
Tween Tweens::To(const Object& owner, std::function<Quat()> get, std::function<void(const Quat&)> set,
                 Quat end, float seconds) {
    return MakeValue(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(v.AsQuat()); }, end, seconds,
        ValueTrack::Blend::Slerp);
}

Tween Tweens::To(const Object& owner, std::function<Color()> get, std::function<void(const Color&)> set,
                 Color end, float seconds) {
    return MakeValue(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(v.AsColor()); }, end, seconds);
}

// Only the alpha is tweened, as a scalar. Each write reads the colour afresh and replaces its
// alpha, so a change of red, green or blue made during the fade is kept.
Tween Tweens::Fade(const Object& owner, std::function<Color()> get, std::function<void(const Color&)> set,
                   float alpha, float seconds) {
    // `get` is copied into both closures because both call it. Moving it into the first would
    // leave the second without a usable getter.
    auto read = [get] { return TweenValue(get().a); };
    auto write = [get, set = std::move(set)](const TweenValue& v) {
        set(get().WithAlpha(static_cast<float>(v.AsScalar())));
    };
    return MakeValue(owner, read, write, alpha, seconds);
}

Tween Tweens::Counter(const Object& owner, long long from, long long to, float seconds,
                      std::function<void(long long)> set) {
    Tween tween = MakeValue(
        owner, [from] { return TweenValue(from); },
        [set = std::move(set)](const TweenValue& v) { set(std::llround(v.AsScalar())); }, to, seconds);
    // The getter yields this same number, so the count starts at `from` whatever the caller is
    // showing at the time.
    tween.ChangeStartValue(from);
    return tween;
}

// A string does not fit in a TweenValue, so this goes past MakeValue to Make with a track of its
// own, linked to the owner in the same way.
Tween Tweens::Text(const Object& owner, std::function<std::string()> get,
                   std::function<void(const std::string&)> set, std::string end, float seconds,
                   bool richText) {
    return Make({}, owner.Id(),
                std::make_unique<TextTrack>(std::move(get), std::move(set), std::move(end), richText),
                seconds);
}

// The position is not read here. The track gets a getter instead, so a tween that starts later
// sets out from where the transform is by then.
Tween Tweens::Move(Transform& target, Vec3 end, float seconds) {
    Transform* t = &target;
    return MakeOnTransform(
        target,
        std::make_unique<ValueTrack>([t] { return TweenValue(t->position()); },
                                     [t](const TweenValue& v) { t->SetPosition(v.AsVec3()); }, end),
        seconds);
}

// Start and end are both in the parent's space, so a parent that moves meanwhile carries the
// motion with it.
Tween Tweens::LocalMove(Transform& target, Vec3 end, float seconds) {
    Transform* t = &target;
    return MakeOnTransform(
        target,
        std::make_unique<ValueTrack>([t] { return TweenValue(t->localPosition()); },
                                     [t](const TweenValue& v) { t->SetLocalPosition(v.AsVec3()); }, end),
        seconds);
}

Tween Tweens::Rotate(Transform& target, Vec3 eulerDegrees, float seconds, RotateMode mode) {
    return MakeRotation(target, eulerDegrees, seconds, mode, false);
}

Tween Tweens::LocalRotate(Transform& target, Vec3 eulerDegrees, float seconds, RotateMode mode) {
    return MakeRotation(target, eulerDegrees, seconds, mode, true);
}

Tween Tweens::Scale(Transform& target, Vec3 end, float seconds) {
    Transform* t = &target;
    return MakeOnTransform(
        target,
        std::make_unique<ValueTrack>([t] { return TweenValue(t->localScale()); },
                                     [t](const TweenValue& v) { t->SetLocalScale(v.AsVec3()); }, end),
        seconds);
}

// One number serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
Tween Tweens::Scale(Transform& target, float uniformEnd, float seconds) {
    return Scale(target, Vec3(uniformEnd), seconds);
}

// The three punches differ only in the PunchKind they pass. The track receives the transform
// itself rather than a getter and setter.
Tween Tweens::PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return MakeOnTransform(
        target, std::make_unique<PunchTrack>(target, PunchKind::Position, punch, vibrato, elasticity),
        seconds);
}

Tween Tweens::PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return MakeOnTransform(
        target, std::make_unique<PunchTrack>(target, PunchKind::Scale, punch, vibrato, elasticity), seconds);
}

Tween Tweens::PunchRotation(Transform& target, Vec3 punchDegrees, float seconds, int vibrato,
                            float elasticity) {
    return MakeOnTransform(
        target, std::make_unique<PunchTrack>(target, PunchKind::Rotation, punchDegrees, vibrato, elasticity),
        seconds);
}

// The seed is requested when the shake is made, not while it plays, so the order in which shakes
// are created is the order in which they ask for seeds.
Tween Tweens::ShakePosition(Transform& target, float seconds, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    const uint64_t seed = TweenService::Require().NextSeed();
    return MakeOnTransform(target,
                           std::make_unique<ShakeTrack>(target, PunchKind::Position, strength, vibrato,
                                                        randomness, fadeOut, seed),
                           seconds);
}

Tween Tweens::ShakeRotation(Transform& target, float seconds, Vec3 strengthDegrees, int vibrato,
                            float randomness, bool fadeOut) {
    const uint64_t seed = TweenService::Require().NextSeed();
    return MakeOnTransform(target,
                           std::make_unique<ShakeTrack>(target, PunchKind::Rotation, strengthDegrees, vibrato,
                                                        randomness, fadeOut, seed),
                           seconds);
}

Tween Tweens::ShakeScale(Transform& target, float seconds, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    const uint64_t seed = TweenService::Require().NextSeed();
    return MakeOnTransform(
        target,
        std::make_unique<ShakeTrack>(target, PunchKind::Scale, strength, vibrato, randomness, fadeOut, seed),
        seconds);
}

Tween Tweens::Jump(Transform& target, Vec3 end, float power, int count, float seconds) {
    return MakeOnTransform(target, std::make_unique<JumpTrack>(target, end, power, count), seconds);
}

// The trailing `true` is all that sets this apart from Jump: it makes the track treat `end` as a
// local position.
Tween Tweens::LocalJump(Transform& target, Vec3 end, float power, int count, float seconds) {
    return MakeOnTransform(target, std::make_unique<JumpTrack>(target, end, power, count, true), seconds);
}

// The path type shrinks to a flag here, so a further PathType would behave as Linear until this
// call and PathTrack learn of it.
Tween Tweens::Path(Transform& target, std::vector<Vec3> points, float seconds, PathType type) {
    return MakeOnTransform(
        target, std::make_unique<PathTrack>(target, std::move(points), type == PathType::CatmullRom),
        seconds);
}

// A sequence starts with no track and a duration of zero.
engine::Sequence Tweens::NewSequence(const Object& owner) {
    Tween tween = Make({}, owner.Id(), nullptr, 0, TweenCore::Type::Sequence);
    // The core now belongs to the service and has to be looked up through its handle. Linear
    // replaces the default OutQuad, which would bend the time of the whole sequence: halfway
    // through, OutQuad gives 0.75, so a two-second sequence would already stand at 1.5 seconds.
    if (TweenCore* core = TweenService::Require().Resolve(tween)) core->ease = Ease::Linear;
    return engine::Sequence(tween);
}

// Instance is used rather than Require so that a call without a service does nothing.
void Tweens::KillAll(ObjectId id, bool complete) {
    if (TweenService* service = TweenService::Instance()) service->KillAll(id, complete);
}

size_t Tweens::ActiveCount() {
    TweenService* service = TweenService::Instance();
    return service ? service->ActiveCount() : 0;
}

}  // namespace engine
