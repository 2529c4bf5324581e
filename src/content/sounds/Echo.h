#pragma once
// A feedback delay: each repeat quieter and a little darker than the one before. The right
// side lags the left a touch, which widens the sound.
#include <vector>

namespace content {

struct Echo {
    float delay = 0;         // seconds between repeats; 0 for no echo
    float feedback = 0.35f;  // each repeat's level relative to the one before, below 1
    float level = 0.4f;      // the first repeat's level relative to what is sent in

    // Seconds until the repeats fall below -60 dB.
    float TailSeconds() const;
    // Adds the repeats of `send` to `out`; both interleaved stereo, of the same length.
    void Apply(const std::vector<float>& send, std::vector<float>& out) const;
};

}  // namespace content
