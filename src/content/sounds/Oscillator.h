#pragma once
// One oscillator's running phase. Square and saw are band-limited (polyBLEP), so high notes
// stay soft instead of aliasing into a buzz; noise is white and seeded, so a sound renders
// the same every time.
#include <cstddef>
#include <cstdint>

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

class Oscillator {
  public:
    explicit Oscillator(Wave wave, uint32_t seed = 1);

    // Writes the next `count` samples, -1..1, at `frequency` Hz. Every wave but noise starts
    // at zero.
    void Fill(float* out, size_t count, float frequency);

  private:
    Wave wave_;
    float phase_ = 0;  // in turns, 0..1
    uint32_t noise_;
};

// sin(2 pi turns) from a table; accurate to about 1e-6.
float SineOfTurns(float turns);

}  // namespace content
