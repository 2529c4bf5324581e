/*
 * Renders small recipes through Synthesiser::Render and judges the sound by measurement rather
 * than against stored samples, then checks the envelope curve on its own. OneTone builds a recipe,
 * Left or Right cuts a time window of one channel out of the result, and Frequency, Rms or
 * Brightness turns that window into a number. The windows are fitted to each tone's start, hold
 * and release, so changing those times means moving the windows too.
 */
#include "content/sounds/Synthesiser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/AudioFormat.h"
#include "content/sounds/Pitch.h"

using namespace content;

namespace {

// The left channel from `from` to `to` seconds.
std::vector<float> Left(const std::vector<float>& s, float from, float to) {
    std::vector<float> out;
    for (size_t f = static_cast<size_t>(from * kSampleRate); f < static_cast<size_t>(to * kSampleRate); ++f) {
        // Samples are interleaved, so frame f starts at f * kChannels. Frames past the end are
        // skipped: a window that overruns the sound comes back shorter or empty instead of reading
        // out of bounds.
        if (f * kChannels < s.size()) out.push_back(s[f * kChannels]);
    }
    return out;
}

std::vector<float> Right(const std::vector<float>& s, float from, float to) {
    std::vector<float> out;
    for (size_t f = static_cast<size_t>(from * kSampleRate); f < static_cast<size_t>(to * kSampleRate); ++f) {
        if (f * kChannels + 1 < s.size()) out.push_back(s[f * kChannels + 1]);
    }
    return out;
}

// Counts upward zero crossings and divides by the window's length: 176 crossings in 0.4 s give 440
// Hz. One crossing more or less shifts that by 2.5 Hz, so shorter windows need wider margins.
float Frequency(const std::vector<float>& x) {
    int rising = 0;
    for (size_t i = 1; i < x.size(); ++i) rising += x[i - 1] < 0 && x[i] >= 0;
    return static_cast<float>(rising) * kSampleRate / static_cast<float>(x.size());
}

float Rms(const std::vector<float>& x) {
    double sum = 0;
    for (const float v : x) sum += double(v) * v;
    return x.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

// How much of a signal is in its top end: the RMS of its steps over its own RMS.
float Brightness(const std::vector<float>& x) {
    std::vector<float> steps;
    for (size_t i = 1; i < x.size(); ++i) steps.push_back(x[i] - x[i - 1]);
    // Dividing by the signal's own RMS cancels loudness, so renders of different level can be
    // compared: 1, -1, 1, -1 has steps of size 2 and scores 2.
    return Rms(steps) / Rms(x);
}

SoundRecipe OneTone(const Tone& tone, Echo echo = {}) {
    return {.id = "test", .peakDb = -6, .echo = echo, .tones = {tone}};
}

struct InTune {
    Wave wave;
    const char* note;
    float hz;
};

TEST(SynthesiserTest, EveryWavePlaysItsNoteInTune) {
    for (const InTune& row : {InTune{Wave::Sine, "A4", 440}, InTune{Wave::Triangle, "C5", 523.25f},
                              InTune{Wave::Square, "E4", 329.63f}, InTune{Wave::Saw, "G3", 196}}) {
        SCOPED_TRACE(row.note);
        const std::vector<float> s = Synthesiser::Render(
            OneTone({.voice = {.wave = row.wave}, .note = Pitch::Note(row.note), .hold = 0.6f}));
        // The window lies inside the 0.6 s hold, so the release is not measured.
        EXPECT_NEAR(Frequency(Left(s, 0.1f, 0.5f)), row.hz, row.hz * 0.01f);
    }
}

TEST(SynthesiserTest, GlideSweepsEvenlyInSemitonesAcrossTheNote) {
    // The glide spans hold plus release, 1.1 s. Twelve semitones are one octave, so exp2 below
    // takes t / 1.1 directly: about 469 Hz at 0.1 s and 776 Hz at 0.9 s.
    const Tone tone{.voice = {.envelope = {.release = 0.1f}}, .note = 69, .hold = 1.0f, .glide = 12};
    const std::vector<float> s = Synthesiser::Render(OneTone(tone));
    // Pitch 69 + 12 t / 1.1 s: the middle of each window.
    EXPECT_NEAR(Frequency(Left(s, 0.0f, 0.2f)), 440 * std::exp2(0.1f / 1.1f), 8);
    EXPECT_NEAR(Frequency(Left(s, 0.8f, 1.0f)), 440 * std::exp2(0.9f / 1.1f), 12);
}

TEST(SynthesiserTest, LowPassTakesTheTopOffAndSweepsWhereAsked) {
    auto noise = [](float lowpass, float lowpassEnd) {
        return Synthesiser::Render(OneTone(
            {.voice = {.wave = Wave::Noise, .lowpass = lowpass, .lowpassEnd = lowpassEnd}, .hold = 1.0f}));
    };
    const std::vector<float> open = noise(18000, 0), dark = noise(400, 0), opening = noise(300, 6000);
    EXPECT_LT(Brightness(Left(dark, 0.2f, 0.8f)), 0.3f * Brightness(Left(open, 0.2f, 0.8f)));
    EXPECT_LT(Brightness(Left(opening, 0.05f, 0.2f)), 0.5f * Brightness(Left(opening, 0.8f, 0.95f)));
}

TEST(SynthesiserTest, EchoRepeatsAfterItsDelayEachQuieterThanTheLast) {
    // Hold and release end the click after 0.02 s, before the silent window opens at 0.05 s, so
    // what sounds later is echo.
    const Tone click{.voice = {.envelope = {0.001f, 0.01f, 0, 0.01f}, .echo = 1}, .note = 81, .hold = 0.01f};
    const std::vector<float> s =
        Synthesiser::Render(OneTone(click, {.delay = 0.25f, .feedback = 0.5f, .level = 0.6f}));
    const float sound = Rms(Left(s, 0, 0.03f));
    EXPECT_LT(Rms(Left(s, 0.05f, 0.24f)), 1e-4f * sound) << "nothing between the sound and its first repeat";
    const float first = Rms(Left(s, 0.25f, 0.28f)), second = Rms(Left(s, 0.5f, 0.53f));
    EXPECT_GT(first, 0.3f * sound);
    EXPECT_LT(first, sound);
    EXPECT_GT(second, 0.05f * first);
    EXPECT_LT(second, 0.6f * first);
    EXPECT_LT(Rms(Right(s, 0.25f, 0.27f)), 0.1f * first) << "the right side repeats a little later";
    EXPECT_GT(Rms(Right(s, 0.28f, 0.31f)), 0.3f * sound);
}

TEST(SynthesiserTest, LoopFoldsWhatRingsPastItsEndOntoItsStart) {
    // A note that rings across the end and echoes: the loop played twice must sound like the
    // same notes written out twice, one cycle after the other.
    const Voice voice{.wave = Wave::Triangle, .envelope = {0.01f, 0.2f, 0.5f, 0.3f}, .echo = 1};
    // The second note ends at 0.8 + 0.4 + 0.3 = 1.5 s, half a second past the loop's end even
    // before its echoes.
    const std::vector<Tone> cycle{{.voice = voice, .note = 64, .at = 0.2f, .hold = 0.2f},
                                  {.voice = voice, .note = 71, .at = 0.8f, .hold = 0.4f}};
    const Echo echo{.delay = 0.15f, .feedback = 0.4f, .level = 0.5f};
    SoundRecipe loop{.id = "loop", .peakDb = -6, .echo = echo, .tones = cycle, .loopSeconds = 1};
    SoundRecipe twice{.id = "twice", .peakDb = -6, .echo = echo, .tones = cycle};
    for (Tone tone : cycle) {
        tone.at += 1;
        twice.tones.push_back(tone);
    }
    const std::vector<float> looped = Synthesiser::Render(loop), written = Synthesiser::Render(twice);
    ASSERT_EQ(looped.size(), static_cast<size_t>(kSampleRate * kChannels));
    // Only the second written cycle has the previous cycle's tail under it, as each pass of the
    // loop does.
    const std::vector<float> a = Left(looped, 0, 1), b = Left(written, 1, 2);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    // This normalised correlation ignores overall gain, so the two renders may differ in level but
    // not in shape.
    EXPECT_GT(ab / std::sqrt(aa * bb), 0.999);
    // The first note starts at 0.2 s, so sound before 0.15 s can only have been folded over from
    // the end.
    EXPECT_GT(Rms(Left(looped, 0, 0.15f)), 0.01f) << "the start carries the tail of the last note";
}

TEST(SynthesiserTest, RendersTheSameSamplesEveryTime) {
    const SoundRecipe recipe =
        OneTone({.voice = {.wave = Wave::Noise, .echo = 1}, .note = 72, .hold = 0.2f}, {.delay = 0.1f});
    // Exact equality on noise: random state carried from one render into the next would fail here.
    EXPECT_EQ(Synthesiser::Render(recipe), Synthesiser::Render(recipe));
}

TEST(EnvelopeTest, RisesFallsToSustainAndReleasesToSilence) {
    // With a hold of 0.5 s the release runs from 0.5 to 0.7 s, so 0.6 is halfway down and 0.71 is
    // past the end.
    const Envelope envelope{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    const float hold = 0.5f;
    EXPECT_EQ(envelope.Level(0, hold), 0);
    EXPECT_NEAR(envelope.Level(0.005f, hold), 0.5f, 1e-5f);
    EXPECT_NEAR(envelope.Level(0.01f, hold), 1, 1e-5f);
    EXPECT_GT(envelope.Level(0.05f, hold), 0.5f);
    EXPECT_NEAR(envelope.Level(0.3f, hold), 0.5f, 1e-5f);
    EXPECT_LT(envelope.Level(0.6f, hold), 0.5f);
    EXPECT_EQ(envelope.Level(0.71f, hold), 0);
    // A note let go halfway through its attack releases from half, never reaching full.
    for (float t = 0; t < 0.3f; t += 0.001f) ASSERT_LE(envelope.Level(t, 0.005f), 0.5f + 1e-6f) << t;
}

}  // namespace
