/*
 * Generates waveforms a block at a time. Fill() carries the phase, or the noise state, from one
 * call to the next, so consecutive blocks join up even when the frequency changes between them.
 * Sine reads a shared table built on first use; square and saw are plain shapes with PolyBlep()
 * correcting their jumps.
 */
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
        // Runs one entry past the last step, so that interpolating from index 2047 has a
        // right-hand neighbour.
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// Smooths the jump of a square or saw over one sample either side of it.
float PolyBlep(float phase, float step) {
    // At phase 0 this gives -1 and fades to 0 one step later; the branch below climbs from 0
    // towards 1 as the phase nears 1. A step of 0 enters neither branch, so nothing is divided by
    // it.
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

// For a phase in [0, 1) moved on by at most half a turn: cheaper than floor, which matters at
// tens of millions of samples a song.
float WrapOnce(float turns) {
    return turns >= 1 ? turns - 1 : turns;
}

}  // namespace

float SineOfTurns(float turns) {
    const float position = Wrap(turns) * kTableSize;
    const int index = static_cast<int>(position);
    const float fraction = position - static_cast<float>(index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Xorshift cannot leave zero, so a zero seed is replaced by 1.
Oscillator::Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed ? seed : 1) {}

void Oscillator::Fill(float* out, size_t count, float frequency) {
    // The cap keeps phase + step below 1.5, so the single subtraction in WrapOnce() is enough.
    const float step = std::min(std::abs(frequency) / kSampleRate, 0.5f);
    float phase = phase_;
    switch (wave_) {
        case Wave::Sine:
            for (size_t i = 0; i < count; ++i, phase = WrapOnce(phase + step)) out[i] = SineOfTurns(phase);
            break;
        case Wave::Triangle:
            for (size_t i = 0; i < count; ++i, phase = WrapOnce(phase + step)) {
                out[i] = phase < 0.25f ? 4 * phase : phase < 0.75f ? 2 - 4 * phase : 4 * phase - 4;
            }
            break;
        case Wave::Square:
            for (size_t i = 0; i < count; ++i, phase = WrapOnce(phase + step)) {
                out[i] = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) -
                         PolyBlep(WrapOnce(phase + 0.5f), step);
            }
            break;
        case Wave::Saw:
            for (size_t i = 0; i < count; ++i, phase = WrapOnce(phase + step)) {
                // Half a turn ahead, so the saw starts at zero and makes its jump in mid-cycle,
                // where the shifted phase wraps.
                const float shifted = WrapOnce(phase + 0.5f);
                out[i] = 2 * shifted - 1 - PolyBlep(shifted, step);
            }
            break;
        case Wave::Noise: {
            uint32_t noise = noise_;
            for (size_t i = 0; i < count; ++i) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                out[i] = static_cast<float>(noise) / 2147483648.0f - 1;
            }
            noise_ = noise;
            break;
        }
    }
    phase_ = phase;
}

}  // namespace content
