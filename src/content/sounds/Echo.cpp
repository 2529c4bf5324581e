/*
 * Feeds delayed, low-passed copies of a stereo signal back into themselves and mixes the result
 * into the output. Apply() stops at the end of the shorter buffer, so repeats beyond it are lost
 * unless the buffers are extended by TailSeconds() beforehand.
 */
#include "content/sounds/Echo.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/AudioFormat.h"

namespace content {

namespace {

constexpr float kRightLag = 1.13f;
// How much of each repeat's top end the feedback path keeps (one-pole low-pass).
constexpr float kBrightness = 0.45f;
constexpr float kSilence = 0.001f;  // -60 dB

}  // namespace

float Echo::TailSeconds() const {
    if (delay <= 0 || level <= 0) return 0;
    const float fb = std::clamp(feedback, 0.01f, 0.95f);
    // With level 0.4 and feedback 0.35 this is 1 + ln(0.0025) / ln(0.35), about 6.7 repeats.
    const float repeats = 1 + std::max(0.0f, std::log(kSilence / level) / std::log(fb));
    return delay * kRightLag * repeats;
}

void Echo::Apply(const std::vector<float>& send, std::vector<float>& out) const {
    if (delay <= 0 || level <= 0) return;
    const size_t frames = std::min(send.size(), out.size()) / kChannels;
    const float fb = std::clamp(feedback, 0.0f, 0.95f);
    std::vector<float> wet(frames);
    for (int channel = 0; channel < kChannels; ++channel) {
        const size_t lag =
            static_cast<size_t>(std::lround(delay * kSampleRate * (channel == 0 ? 1 : kRightLag)));
        // A zero lag would make wet[n] feed on itself; a lag of `frames` or more puts the first
        // repeat past the end.
        if (lag == 0 || lag >= frames) continue;
        std::fill(wet.begin(), wet.end(), 0.0f);
        float dark = 0;
        for (size_t n = lag; n < frames; ++n) {
            dark += kBrightness * (wet[n - lag] - dark);
            wet[n] = level * send[(n - lag) * kChannels + channel] + fb * dark;
            out[n * kChannels + channel] += wet[n];
        }
    }
}

}  // namespace content
