#include "content/sounds/Synthesiser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "content/sounds/AudioFormat.h"
#include "content/sounds/Filter.h"
#include "content/sounds/Pitch.h"

namespace content {

namespace {

constexpr float kVibratoHz = 5.5f;
// Samples rendered at a time. Pitch, cutoff and envelope move once a block, about 2,800 times
// a second, which no ear can hear as steps.
constexpr size_t kBlock = 16;
constexpr float kFadeInSeconds = 0.003f;
constexpr float kFadeOutSeconds = 0.006f;
// After levelling, an effect's tail below this (about -66 dBFS) is cut off.
constexpr float kSilence = 0.0005f;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::ceil(std::max(seconds, 0.0) * kSampleRate));
}

void RenderTone(const Tone& tone, uint32_t seed, std::vector<float>& dry, std::vector<float>& send) {
    const Voice& voice = tone.voice;
    const size_t bufferFrames = dry.size() / kChannels;
    const size_t start = Frames(tone.at);
    if (start >= bufferFrames) return;
    const size_t frames = Frames(tone.Seconds());
    const size_t count = std::min(frames, bufferFrames - start);
    const float duration = static_cast<float>(frames) / kSampleRate;

    Oscillator main(voice.wave, seed), partial(voice.wave, seed * 2654435761u + 12345u);
    const float partialRatio = std::exp2(voice.partial / 12);
    const bool followsNote = voice.wave == Wave::Noise && voice.lowpass <= 0;
    const bool lowpassed = voice.lowpass > 0 || followsNote;
    const float fromCutoff = followsNote ? Pitch::Frequency(tone.note) : voice.lowpass;
    const float toCutoff = followsNote            ? Pitch::Frequency(tone.note + tone.glide)
                           : voice.lowpassEnd > 0 ? voice.lowpassEnd
                                                  : voice.lowpass;
    const bool sweeps = lowpassed && std::abs(toCutoff - fromCutoff) > 0.5f;
    Filter low, high;
    if (lowpassed) low.Tune(fromCutoff, voice.resonance);
    if (voice.highpass > 0) high.Tune(voice.highpass);

    // Equal-power pan, at full level in the middle.
    const float angle = (std::clamp(tone.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float gain = voice.gain * tone.gain * std::numbers::sqrt2_v<float>;
    const float left = std::cos(angle) * gain, right = std::sin(angle) * gain;
    const float echo = voice.echo;
    // For small depths 2^(d/12 * s) is close to 1 + d ln2 / 12 * s.
    const float vibratoDepth = voice.vibrato * std::numbers::ln2_v<float> / 12;

    std::array<float, kBlock> block, extra;
    float level = 0;
    for (size_t first = 0; first < count; first += kBlock) {
        const size_t n = std::min(kBlock, count - first);
        const float t = static_cast<float>(first) / kSampleRate;
        const float tEnd = static_cast<float>(first + n) / kSampleRate;
        // Pitch moves evenly in semitones across the whole note.
        float frequency = Pitch::Frequency(tone.note + tone.glide * (t / duration));
        if (vibratoDepth > 0) frequency *= 1 + vibratoDepth * SineOfTurns(kVibratoHz * t);
        main.Fill(block.data(), n, frequency);
        if (voice.partialGain > 0) {
            partial.Fill(extra.data(), n, frequency * partialRatio);
            for (size_t i = 0; i < n; ++i) block[i] += voice.partialGain * extra[i];
        }
        if (sweeps) low.Tune(fromCutoff * std::pow(toCutoff / fromCutoff, t / duration), voice.resonance);
        if (lowpassed) low.LowPass(block.data(), n);
        if (voice.highpass > 0) high.HighPass(block.data(), n);
        // The envelope is exact at every block's edges and straight in between.
        const float nextLevel = voice.envelope.Level(tEnd, tone.hold);
        const float slope = (nextLevel - level) / static_cast<float>(n);
        for (size_t i = 0; i < n; ++i) {
            const float sample = block[i] * (level + slope * static_cast<float>(i + 1));
            const size_t at = (start + first + i) * kChannels;
            dry[at] += sample * left;
            dry[at + 1] += sample * right;
            if (echo > 0) {
                send[at] += sample * left * echo;
                send[at + 1] += sample * right * echo;
            }
        }
        level = nextLevel;
    }
}

// Noise is seeded from what the tone plays, not where it stands, so a drum hit sounds the same
// in every bar and wherever a recipe lists it.
uint32_t Seed(const Tone& tone) {
    uint32_t hash = 2166136261u;
    for (const float value : {tone.note, tone.hold, tone.glide, tone.gain, tone.pan, tone.voice.lowpass,
                              tone.voice.highpass, tone.voice.gain}) {
        hash = (hash ^ std::bit_cast<uint32_t>(value)) * 16777619u;
    }
    return hash;
}

void Level(std::vector<float>& samples, float peakDb) {
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    const float scale = std::pow(10.0f, peakDb / 20) / peak;
    for (float& s : samples) s *= scale;
}

// Takes out the mean with a correction shaped like a raised cosine over the whole clip, so
// the clip's first and last samples stay exactly where they are.
void RemoveDcKeepingEnds(std::vector<float>& samples) {
    const size_t frames = samples.size() / kChannels;
    if (frames < 3) return;
    std::vector<float> window(frames);
    double windowSum = 0, sums[kChannels] = {};
    for (size_t f = 0; f < frames; ++f) {
        window[f] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(f) /
                                           static_cast<float>(frames - 1));
        windowSum += window[f];
        for (int c = 0; c < kChannels; ++c) sums[c] += samples[f * kChannels + c];
    }
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < kChannels; ++c)
            samples[f * kChannels + c] -= static_cast<float>(sums[c] / windowSum) * window[f];
    }
}

void RemoveMean(std::vector<float>& samples) {
    for (int channel = 0; channel < kChannels; ++channel) {
        double sum = 0;
        for (size_t i = channel; i < samples.size(); i += kChannels) sum += samples[i];
        const size_t frames = samples.size() / kChannels;
        const float mean = static_cast<float>(sum / static_cast<double>(frames));
        for (size_t i = channel; i < samples.size(); i += kChannels) samples[i] -= mean;
    }
}

// Cuts the silent tail and shapes both ends with a raised cosine, so the first and last
// samples are exactly zero.
void TrimAndFade(std::vector<float>& samples) {
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > kSilence) last = i / kChannels;
    }
    const size_t fadeOut = Frames(kFadeOutSeconds);
    samples.resize(std::min(samples.size(), (last + fadeOut + 1) * kChannels));
    const size_t frames = samples.size() / kChannels;
    auto shape = [&](size_t frame, size_t length) {
        const float x = static_cast<float>(frame) / static_cast<float>(length);
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
    };
    const size_t fadeIn = std::min(Frames(kFadeInSeconds), frames / 2);
    for (size_t f = 0; f < fadeIn; ++f) {
        for (int c = 0; c < kChannels; ++c) samples[f * kChannels + c] *= shape(f, fadeIn);
    }
    const size_t fade = std::min(fadeOut, frames / 2);
    for (size_t f = 0; f < fade; ++f) {
        const size_t frame = frames - 1 - f;
        for (int c = 0; c < kChannels; ++c) samples[frame * kChannels + c] *= shape(f, fade);
    }
}

}  // namespace

std::vector<float> Synthesiser::Render(const SoundRecipe& recipe) {
    double end = 0;
    bool echoed = false;
    for (const Tone& tone : recipe.tones) {
        end = std::max(end, static_cast<double>(tone.at) + tone.Seconds());
        echoed = echoed || tone.voice.echo > 0;
    }
    const bool loop = recipe.loopSeconds > 0;
    const double tail = echoed ? recipe.echo.TailSeconds() : 0;
    const size_t frames = Frames((loop ? std::max<double>(end, recipe.loopSeconds) : end) + tail) + 1;
    std::vector<float> samples(frames * kChannels), send(echoed ? frames * kChannels : 0);
    for (const Tone& tone : recipe.tones) RenderTone(tone, Seed(tone), samples, send);
    if (echoed) recipe.echo.Apply(send, samples);

    if (!loop) {
        Level(samples, recipe.peakDb);
        TrimAndFade(samples);
        RemoveDcKeepingEnds(samples);
        return samples;
    }
    // What rings on past the end of the loop is heard again at its start.
    const size_t loopFrames = static_cast<size_t>(std::lround(recipe.loopSeconds * kSampleRate));
    for (size_t i = loopFrames * kChannels; i < samples.size(); ++i)
        samples[i % (loopFrames * kChannels)] += samples[i];
    samples.resize(loopFrames * kChannels);
    RemoveMean(samples);
    Level(samples, recipe.peakDb);
    return samples;
}

}  // namespace content
