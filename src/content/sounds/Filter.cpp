#include "content/sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/AudioFormat.h"

namespace content {

void Filter::Tune(float cutoffHz, float resonance) {
    const float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    g_ = std::tan(std::numbers::pi_v<float> * cutoff / kSampleRate);
    k_ = 1.4142f - 1.3f * std::clamp(resonance, 0.0f, 1.0f);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

void Filter::Step(float input) {
    const float v3 = input - state2_;
    const float v1 = a1_ * state1_ + a2_ * v3;
    const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2 * v1 - state1_;
    state2_ = 2 * v2 - state2_;
    band_ = v1;
    low_ = v2;
}

float Filter::LowPass(float input) {
    Step(input);
    return low_;
}

float Filter::HighPass(float input) {
    Step(input);
    return input - k_ * band_ - low_;
}

}  // namespace content
