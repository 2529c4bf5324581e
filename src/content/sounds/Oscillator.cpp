#include "content/sounds/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/sounds/AudioFormat.h"

namespace content {

namespace {

constexpr int kTableSize = 2048;

const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// Smooths the jump of a square or saw over one sample either side of it.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const float x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

float Wrap(float turns) {
    return turns - std::floor(turns);
}

}  // namespace

float SineOfTurns(float turns) {
    const float position = Wrap(turns) * kTableSize;
    const int index = static_cast<int>(position);
    const float fraction = position - static_cast<float>(index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

Oscillator::Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed ? seed : 1) {}

float Oscillator::Next(float frequency) {
    const float step = std::min(std::abs(frequency) / kSampleRate, 0.5f);
    const float phase = phase_;
    phase_ = Wrap(phase_ + step);
    switch (wave_) {
        case Wave::Sine:
            return SineOfTurns(phase);
        case Wave::Triangle:
            if (phase < 0.25f) return 4 * phase;
            if (phase < 0.75f) return 2 - 4 * phase;
            return 4 * phase - 4;
        case Wave::Square: {
            float value = phase < 0.5f ? 1.0f : -1.0f;
            value += PolyBlep(phase, step);
            value -= PolyBlep(Wrap(phase + 0.5f), step);
            return value;
        }
        case Wave::Saw: {
            const float shifted = Wrap(phase + 0.5f);
            return 2 * shifted - 1 - PolyBlep(shifted, step);
        }
        case Wave::Noise:
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            return static_cast<float>(noise_) / 2147483648.0f - 1;
    }
    return 0;
}

}  // namespace content
