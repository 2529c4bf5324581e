#include "content/sounds/Envelope.h"

#include <algorithm>

namespace content {

namespace {

constexpr float kShortestStageSeconds = 0.001f;

}  // namespace

float Envelope::Level(float seconds, float hold) const {
    auto held = [this](float t) {
        const float rise = std::max(attack, kShortestStageSeconds);
        if (t < rise) return t / rise;
        const float x = (t - rise) / std::max(decay, kShortestStageSeconds);
        if (x >= 1) return sustain;
        // Falls fast at first and settles gently, the way a struck or plucked note does.
        return sustain + (1 - sustain) * (1 - x) * (1 - x);
    };
    if (seconds <= 0) return 0;
    if (seconds < hold) return held(seconds);
    const float x = (seconds - hold) / std::max(release, kShortestStageSeconds);
    if (x >= 1) return 0;
    return held(std::max(hold, 0.0f)) * (1 - x) * (1 - x);
}

}  // namespace content
