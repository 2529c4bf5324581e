/*
 * Stateless curves that clamp the fraction to 0..1, so a mover's last step may overshoot its time.
 */
#include "core/ui/EffectMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float EffectMotion::EaseOutQuad(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Halfway in time, 0.5 gives 0.5 * 1.5 = 0.75 of the way.
    return t * (2 - t);
}

float EffectMotion::EaseInSine(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float EffectMotion::JumpHeight(float power, int jumps, float t) {
    if (jumps <= 0) return 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float hops = t * static_cast<float>(jumps);
    const float within = hops - std::floor(hops);
    // A parabola over each hop. With power 2 and 2 jumps, t = 0.25 is the middle of the first hop
    // and gives 4 * 2 * 0.5 * 0.5 = 2, while t = 0.5 lands at 0.
    return 4 * power * within * (1 - within);
}

engine::Vec3 EffectMotion::JumpPoint(const engine::Vec3& from, const engine::Vec3& to, float power, int jumps,
                                     float t, float (*ease)(float)) {
    const float eased = ease ? ease(t) : std::clamp(t, 0.0f, 1.0f);
    engine::Vec3 point = from + (to - from) * eased;
    // Takes the eased fraction, so the hops stay evenly spaced along the path, not in time.
    point.y += JumpHeight(power, jumps, eased);
    return point;
}
