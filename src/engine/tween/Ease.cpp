/*
 * Computes easing curves from a single "in" formula per family. EaseValue clamps the progress,
 * finds the family and variant from the enum's position, and mirrors the "in" curve for the other
 * two variants. The order of the enum is therefore part of the algorithm: a new family must be
 * added as In, Out, InOut, with its formula in In().
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, with low points of 0, 0.75, 0.9375 and 0.984375, so each
// bounce is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // Below 1, asin(1 / a) would have no real result.
    const float a = std::max(amplitude, 1.0f);
    const float p = period > 0 ? period : kDefaultElasticPeriod;
    // Shifts the sine so that the curve ends at exactly 1; with amplitude 1 the shift is a quarter
    // period, 0.075 for a period of 0.3.
    const float s = p / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}

// Each in/out pair below is written once as its "in" curve; the others mirror it.
float In(Ease ease, float t, const EaseParams& params) {
    switch (ease) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InExpo:
            // The power alone would give 1/1024 at 0, a visible jump at the start.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
        case Ease::InBack:
            // Negative until t reaches overshoot / (overshoot + 1), about 0.63 with the default.
            return t * t * ((params.overshoot + 1) * t - params.overshoot);
        case Ease::InElastic:
            return InElastic(t, params.amplitude, params.period);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        default:
            return t;
    }
}

}  // namespace

float EaseValue(Ease ease, float t, const EaseParams& params) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // The enum lists each family as In, Out, InOut after Linear.
    const int index = static_cast<int>(ease) - 1;
    // OutCubic is 8, so index is 7: 7 / 3 * 3 + 1 gives 7, InCubic, and 7 % 3 = 1 selects the Out
    // variant.
    const auto in = static_cast<Ease>(1 + index / 3 * 3);
    if (t == 0 || t == 1) return t;  // exact ends whatever rounding the curve does
    switch (index % 3) {
        case 0:
            return In(in, t, params);
        case 1:
            return 1 - In(in, 1 - t, params);
        default:
            // Two half-size copies that meet at 0.5: InOutQuad gives 0.125 at 0.25 and 0.875 at
            // 0.75.
            return t < 0.5f ? In(in, 2 * t, params) / 2 : 1 - In(in, 2 - 2 * t, params) / 2;
    }
}

}  // namespace engine
