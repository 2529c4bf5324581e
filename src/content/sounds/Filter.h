#pragma once
// A two-pole state-variable filter. It is the trapezoidal kind, which stays stable and
// click-free while its cutoff sweeps, as whooshes and swells need.
#include <cstddef>

namespace content {

class Filter {
  public:
    // `resonance` 0 is flat (Butterworth); toward 1 it rings at the cutoff.
    void Tune(float cutoffHz, float resonance = 0);
    // Filter `count` samples in place.
    void LowPass(float* samples, size_t count);
    void HighPass(float* samples, size_t count);

  private:
    float k_ = 1.4142f, a1_ = 1, a2_ = 0, a3_ = 0;
    float state1_ = 0, state2_ = 0;
};

}  // namespace content
