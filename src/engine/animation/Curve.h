#pragma once
// A keyframed curve of one value type over time: the building block of animation clips,
// particle sizes and line widths. Keys are kept sorted by time; outside the keys the curve
// holds the first or last value.
//
//   AnimationCurve bounce{{0, 0}, {0.3f, 1}, {0.6f, 0}};
//   bounce.interpolation = Interpolation::Smooth;
//   float height = bounce.Evaluate(0.15f);
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class Interpolation : uint8_t {
    Linear,
    // Cubic through the keys, with tangents taken from the neighbouring keys and flat at
    // the ends, so a two-key curve eases in and out. Rotations ease each segment instead.
    Smooth,
    // Holds each key's value until the next key.
    Step,
};

template <typename T>
struct Keyframe {
    float time = 0;  // seconds, or a normalised 0..1 where the owner says so
    T value{};
};

template <typename T>
class Curve {
  public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe<T>> keys, Interpolation mode = Interpolation::Linear)
        : interpolation(mode) {
        for (const Keyframe<T>& key : keys) AddKey(key.time, key.value);
    }
    static Curve Constant(const T& value) { return Curve{{0, value}}; }

    Interpolation interpolation = Interpolation::Linear;

    // Adds a key, replacing one at the same time.
    void AddKey(float time, const T& value) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Keyframe<T>& key, float t) { return key.time < t; });
        if (at != keys_.end() && at->time == time) {
            at->value = value;
            return;
        }
        keys_.insert(at, Keyframe<T>{time, value});
    }
    void Clear() { keys_.clear(); }

    bool empty() const { return keys_.empty(); }
    size_t size() const { return keys_.size(); }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }
    // Time of the last key; 0 when empty.
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // The value at `time`; zero (identity for rotations) when there are no keys.
    T Evaluate(float time) const {
        if (keys_.empty()) return Zero();
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](float t, const Keyframe<T>& key) { return t < key.time; });
        const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
        const Keyframe<T>& a = keys_[i];
        const Keyframe<T>& b = keys_[i + 1];
        const float span = b.time - a.time;
        const float s = span > 0 ? (time - a.time) / span : 1.0f;
        switch (interpolation) {
            case Interpolation::Step:
                return a.value;
            case Interpolation::Linear:
                return Mix(a.value, b.value, s);
            case Interpolation::Smooth:
                break;
        }
        if constexpr (std::is_same_v<T, Quat>) {
            return Mix(a.value, b.value, s * s * (3 - 2 * s));
        } else {
            const T ta = Tangent(i), tb = Tangent(i + 1);
            const float s2 = s * s, s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
            const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
            return a.value * h00 + ta * (h10 * span) + b.value * h01 + tb * (h11 * span);
        }
    }

  private:
    static T Mix(const T& a, const T& b, float s) {
        if constexpr (std::is_same_v<T, Quat>)
            return glm::slerp(a, b, s);
        else
            return a + (b - a) * s;
    }
    static T Zero() {
        if constexpr (std::is_same_v<T, Quat>)
            return Quat(1, 0, 0, 0);
        else
            return T(0.0f);
    }
    // Slope at key i from its neighbours; flat at the first and last key.
    T Tangent(size_t i) const {
        if (i == 0 || i + 1 >= keys_.size()) return Zero();
        const float span = keys_[i + 1].time - keys_[i - 1].time;
        if (span <= 0) return Zero();
        return (keys_[i + 1].value - keys_[i - 1].value) * (1.0f / span);
    }

    std::vector<Keyframe<T>> keys_;
};

using AnimationCurve = Curve<float>;
using Vec2Curve = Curve<Vec2>;
using Vec3Curve = Curve<Vec3>;
using Vec4Curve = Curve<Vec4>;
using QuatCurve = Curve<Quat>;

}  // namespace engine
