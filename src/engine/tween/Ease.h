#pragma once
// Easing curves: how a tween's progress through one loop maps to the share of the way
// from its start value to its end value. Every curve gives 0 at 0 and 1 at 1; Back and
// Elastic overshoot in between. Tweens default to OutQuad, sequences run linearly.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back curves pull past their ends (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic curves: the peak height as a share of the way, and one swing as a share of the loop.
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

struct EaseParams {
    float overshoot = kDefaultOvershoot;         // Back
    float amplitude = kDefaultElasticAmplitude;  // Elastic, at least 1
    float period = kDefaultElasticPeriod;        // Elastic, in loops
};

// The eased share for progress `t` in [0, 1]; t outside that range is clamped.
float EaseValue(Ease ease, float t, const EaseParams& params = {});

}  // namespace engine
