/*
 * Each track turns a share of the way into a value and writes it to its target. Begin must come
 * before Apply: it captures the start and builds whatever Apply reads, such as the shake points,
 * the path samples or the split text. Apply then works from that captured state and the share
 * rather than from the target's present value, so shares may come in either direction and errors
 * do not pile up. Only ValueTrack uses the loop offset; the other tracks repeat the same motion in
 * every loop.
 */
#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCurveStepsPerPoint = 16;

// A small seeded generator, so that a shake is the same every time for one seed.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1 without rounding up to it.
float Unit(uint64_t& state) {
    return static_cast<float>(SplitMix(state) >> 40) / static_cast<float>(1ull << 24);
}
// Draws points in a cube and keeps those inside the unit ball, so that no direction is favoured
// towards the corners. Very short vectors are drawn again, as dividing by their length would be
// unreliable.
Vec3 RandomDirection(uint64_t& state) {
    for (;;) {
        const Vec3 v(Unit(state) * 2 - 1, Unit(state) * 2 - 1, Unit(state) * 2 - 1);
        const float length = glm::length(v);
        if (length > 0.05f && length <= 1) return v / length;
    }
}

// For Rotation this returns the scale, which goes unused: WriteLocal then works from the base
// rotation alone.
Vec3 ReadLocal(const Transform& target, PunchKind kind) {
    return kind == PunchKind::Position ? target.localPosition() : target.localScale();
}

void WriteLocal(Transform& target, PunchKind kind, const Vec3& base, const Quat& baseRotation,
                const Vec3& offset) {
    switch (kind) {
        case PunchKind::Position:
            target.SetLocalPosition(base + offset);
            break;
        case PunchKind::Scale:
            target.SetLocalScale(base + offset);
            break;
        case PunchKind::Rotation:
            // The offset is multiplied on the right, so it turns about the object's own axes as
            // they stood at Begin.
            target.SetLocalRotation(baseRotation * QuatFromEuler(offset));
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------- values

ValueTrack::ValueTrack(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                       TweenValue end, Blend blend)
    : get_(std::move(get)), set_(std::move(set)), start_(end), end_(end), blend_(blend) {}

void ValueTrack::Begin() {
    if (startGiven_) return;
    start_ = get_();
    // Evaluate copies start_ for linear blends, so the setter receives a value of the end's kind
    // whatever kind the getter reported.
    start_.kind = end_.kind;
}

bool ValueTrack::SetStart(const TweenValue& value) {
    if (value.kind != end_.kind) return false;
    start_ = value;
    startGiven_ = true;
    return true;
}

bool ValueTrack::SetEnd(const TweenValue& value) {
    if (value.kind != end_.kind) return false;
    end_ = value;
    return true;
}

TweenValue ValueTrack::Evaluate(float share, int loopOffset) const {
    if (blend_ == Blend::Linear) {
        const glm::dvec4 end = relative_ ? start_.data + end_.data : end_.data;
        const glm::dvec4 change = end - start_.data;
        TweenValue value = start_;
        value.data = start_.data + change * (static_cast<double>(share) + loopOffset);
        return value;
    }
    Quat from, to;
    if (blend_ == Blend::Slerp) {
        from = start_.AsQuat();
        to = relative_ ? from * end_.AsQuat() : end_.AsQuat();
    } else {
        const Vec3 start = start_.AsVec3();
        from = QuatFromEuler(start);
        to = QuatFromEuler(relative_ ? start + end_.AsVec3() : end_.AsVec3());
    }
    Quat value = glm::slerp(from, to, share);
    // Each earlier loop adds the full turn from start to end. At share 0 with offset 1 this yields
    // exactly `to`, so a loop begins where the last one ended.
    for (int i = 0; i < loopOffset; ++i) value = (to * glm::inverse(from)) * value;
    return TweenValue(glm::normalize(value));
}

void ValueTrack::Apply(float share, int loopOffset) {
    set_(Evaluate(share, loopOffset));
}

// ---------------------------------------------------------------- punch

PunchTrack::PunchTrack(Transform& target, PunchKind kind, Vec3 punch, int vibrato, float elasticity)
    : target_(target),
      kind_(kind),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTrack::Begin() {
    base_ = ReadLocal(target_, kind_);
    baseRotation_ = target_.localRotation();
}

bool PunchTrack::SetEnd(const TweenValue& value) {
    if (value.kind != TweenValueKind::Vec3) return false;
    punch_ = value.AsVec3();
    return true;
}

void PunchTrack::Apply(float share, int) {
    // Swing k of n goes out (even k) or back past the start by the elasticity (odd k),
    // each one smaller, down to nothing at the end.
    const float swings = share * static_cast<float>(vibrato_);
    // With vibrato 4, elasticity 0.5 and share 0.375, swings is 1.5 and k is 1, so size is 0.75,
    // side is -0.5 and the sine is 1: amount is -0.375. At or beyond either end it stays 0, which
    // writes the base back exactly.
    float amount = 0;
    if (share > 0 && swings < static_cast<float>(vibrato_)) {
        const float k = std::floor(swings);
        const float size = 1 - k / static_cast<float>(vibrato_);
        const float side = static_cast<int>(k) % 2 == 0 ? 1.0f : -elasticity_;
        amount = side * size * std::sin(kPi * (swings - k));
    }
    WriteLocal(target_, kind_, base_, baseRotation_, punch_ * amount);
}

// ---------------------------------------------------------------- shake

ShakeTrack::ShakeTrack(Transform& target, PunchKind kind, Vec3 strength, int vibrato, float randomnessDegrees,
                       bool fadeOut, uint64_t seed)
    : target_(target),
      kind_(kind),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomnessDegrees, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {}

void ShakeTrack::Begin() {
    base_ = ReadLocal(target_, kind_);
    baseRotation_ = target_.localRotation();
    // Works on a copy of the seed, so a further Begin would build the same points.
    uint64_t state = seed_;
    points_.assign(static_cast<size_t>(vibrato_) + 1, Vec3(0));
    Vec3 direction = RandomDirection(state);
    for (int i = 1; i < vibrato_; ++i) {
        // Each point lies across from the one before, turned by up to the randomness.
        const Vec3 axis = RandomDirection(state);
        // A randomness of 0 leaves the turn at 0, and the points then alternate along one line.
        const float turn = glm::radians((Unit(state) * 2 - 1) * randomness_);
        direction = glm::normalize(glm::angleAxis(turn, axis) * -direction);
        // With fade-out and vibrato 4, points 1 to 3 have sizes 0.75, 0.5 and 0.25. A vibrato of 1
        // has no inner points, so nothing moves.
        const float size = fadeOut_ ? 1 - static_cast<float>(i) / static_cast<float>(vibrato_) : 1.0f;
        points_[static_cast<size_t>(i)] = strength_ * direction * size;
    }
}

void ShakeTrack::Apply(float share, int) {
    const float at = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(vibrato_);
    // The cap keeps i + 1 in range at share 1: with vibrato 4 there are 5 points, `at` is 4 and i
    // is 3, so the mix lands fully on the last point, which is 0.
    const size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
    const Vec3 offset = glm::mix(points_[i], points_[i + 1], at - static_cast<float>(i));
    WriteLocal(target_, kind_, base_, baseRotation_, offset);
}

// ---------------------------------------------------------------- jump

JumpTrack::JumpTrack(Transform& target, Vec3 end, float power, int count, bool local)
    : target_(target), end_(end), power_(power), count_(std::max(1, count)), local_(local) {}

void JumpTrack::Begin() {
    start_ = local_ ? target_.localPosition() : target_.position();
}

// The start is left alone, so after a change in mid-jump the next Apply places the target on the
// way from the old start to the new end.
bool JumpTrack::SetEnd(const TweenValue& value) {
    if (value.kind != TweenValueKind::Vec3) return false;
    end_ = value.AsVec3();
    return true;
}

void JumpTrack::Apply(float share, int) {
    const float hops = share * static_cast<float>(count_);
    float height = 0;
    if (share > 0 && share < 1) {
        const float within = hops - std::floor(hops);
        // A parabola that is 0 at both ends of a hop and reaches `power` in its middle. With 2
        // hops and power 3, share 0.125 gives within 0.25 and a height of 3 * 4 * 0.25 * 0.75 =
        // 2.25.
        height = power_ * 4 * within * (1 - within);
    }
    const Vec3 at = glm::mix(start_, end_, share) + kVec3Up * height;
    if (local_)
        target_.SetLocalPosition(at);
    else
        target_.SetPosition(at);
}

// ---------------------------------------------------------------- path

PathTrack::PathTrack(Transform& target, std::vector<Vec3> points, bool curved)
    : target_(target), points_(std::move(points)), curved_(curved) {}

void PathTrack::Begin() {
    std::vector<Vec3> way{target_.position()};
    way.insert(way.end(), points_.begin(), points_.end());
    samples_.clear();
    if (!curved_ || way.size() < 3) {
        samples_ = way;
    } else {
        // Catmull-Rom through every point; the ends repeat to give the curve its tangents.
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const Vec3 p0 = way[i == 0 ? 0 : i - 1], p1 = way[i], p2 = way[i + 1];
            const Vec3 p3 = way[std::min(i + 2, way.size() - 1)];
            // Stops short of t = 1 because that point is the first sample of the next piece; the
            // last point is added after the loop. Three way points thus give 2 * 16 + 1 = 33
            // samples.
            for (int step = 0; step < kCurveStepsPerPoint; ++step) {
                const float t = static_cast<float>(step) / kCurveStepsPerPoint;
                const float t2 = t * t, t3 = t2 * t;
                samples_.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t +
                                           (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
            }
        }
        samples_.push_back(way.back());
    }
    // Running lengths let PointAt work by distance, which keeps the speed even although the
    // samples are unevenly spaced.
    distances_.assign(samples_.size(), 0);
    for (size_t i = 1; i < samples_.size(); ++i)
        distances_[i] = distances_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
}

Vec3 PathTrack::PointAt(float distance) const {
    if (samples_.size() < 2 || distance <= 0) return samples_.empty() ? target_.position() : samples_.front();
    if (distance >= distances_.back()) return samples_.back();
    // Finds the first sample beyond the distance; the checks above guarantee that it exists and
    // has one before it. With distances 0, 2 and 6, distance 3 gives i = 2 and t = 0.25. Repeated
    // points make pieces of no length, which are passed over.
    const size_t i = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), distance) -
                                         distances_.begin());
    const float piece = distances_[i] - distances_[i - 1];
    const float t = piece > 0 ? (distance - distances_[i - 1]) / piece : 1.0f;
    return glm::mix(samples_[i - 1], samples_[i], t);
}

void PathTrack::Apply(float share, int) {
    const float length = distances_.empty() ? 0.0f : distances_.back();
    // The clamp makes an overshooting ease rest at the end of the way instead of leaving it.
    target_.SetPosition(PointAt(std::clamp(share, 0.0f, 1.0f) * length));
}

// ---------------------------------------------------------------- text

TextTrack::TextTrack(std::function<std::string()> get, std::function<void(const std::string&)> set,
                     std::string end, bool richText)
    : get_(std::move(get)), set_(std::move(set)), endText_(std::move(end)), richText_(richText) {}

// In rich text "<b>é</b>" gives a tag, one character of two bytes and a tag. A '<' with no '>'
// after it counts as an ordinary character. Each piece takes at least one byte, so the loop ends
// on malformed UTF-8 too.
std::vector<TextTrack::Piece> TextTrack::Split(const std::string& text, bool richText) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        bool tag = false;
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                length = close - i + 1;
                tag = true;
            }
        }
        if (!tag)  // a whole UTF-8 character: its lead byte and the continuation bytes after it
            while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                ++length;
        pieces.push_back({text.substr(i, length), tag});
        i += length;
    }
    return pieces;
}

void TextTrack::Begin() {
    start_ = Split(get_ ? get_() : std::string(), richText_);
    end_ = Split(endText_, richText_);
    endGlyphs_ =
        static_cast<size_t>(std::count_if(end_.begin(), end_.end(), [](const Piece& p) { return !p.tag; }));
    // No count equals -1, so the first Apply writes even when it shows no characters.
    shown_ = -1;
}

void TextTrack::Apply(float share, int) {
    // The small addition keeps a product that rounding left just under a whole number from showing
    // one character too few.
    const auto shown = static_cast<size_t>(
        std::floor(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(endGlyphs_) + 1e-4f));
    // The setter runs only when the number of shown characters changes, not on every frame.
    if (static_cast<int>(shown) == shown_) return;
    shown_ = static_cast<int>(shown);
    std::string text;
    size_t glyphs = 0;
    for (const Piece& piece : end_) {
        if (piece.tag || glyphs < shown) text += piece.text;
        if (!piece.tag) ++glyphs;
    }
    // The start text loses as many characters as the end text has shown, while its tags stay. From
    // "Go" to "<b>Hi</b>" with one shown, the result is "<b>H</b>o".
    glyphs = 0;
    for (const Piece& piece : start_) {
        if (!piece.tag && glyphs++ < shown) continue;
        text += piece.text;
    }
    set_(text);
}

}  // namespace engine
