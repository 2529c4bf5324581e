#include "content/sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/AudioFormat.h"

namespace content {

void Filter::Tune(float cutoffHz, float resonance) {
    const float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    const float g = std::tan(std::numbers::pi_v<float> * cutoff / kSampleRate);
    k_ = 1.4142f - 1.3f * std::clamp(resonance, 0.0f, 1.0f);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// State and coefficients live in locals while a block runs: the samples could alias the
// members, so working on the members would force a store and a load every sample.
void Filter::LowPass(float* samples, size_t count) {
    float s1 = state1_, s2 = state2_;
    const float a1 = a1_, a2 = a2_, a3 = a3_;
    for (size_t i = 0; i < count; ++i) {
        const float v3 = samples[i] - s2;
        const float v1 = a1 * s1 + a2 * v3;
        const float v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2 * v1 - s1;
        s2 = 2 * v2 - s2;
        samples[i] = v2;
    }
    state1_ = s1;
    state2_ = s2;
}

void Filter::HighPass(float* samples, size_t count) {
    float s1 = state1_, s2 = state2_;
    const float a1 = a1_, a2 = a2_, a3 = a3_, k = k_;
    for (size_t i = 0; i < count; ++i) {
        const float v3 = samples[i] - s2;
        const float v1 = a1 * s1 + a2 * v3;
        const float v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2 * v1 - s1;
        s2 = 2 * v2 - s2;
        samples[i] = samples[i] - k * v1 - v2;
    }
    state1_ = s1;
    state2_ = s2;
}

}  // namespace content
