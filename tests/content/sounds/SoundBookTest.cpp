/*
 * Renders every recipe in the sound book and measures the samples. Clips are interleaved floats,
 * rendered on first use and shared by the tests through one cache. The parameterised tests check
 * each clip's level, length and edges, and the others compare clips, check the music's loop and
 * melody, and write the clips out as WAV files.
 */
#include "content/sounds/SoundBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>

#include "content/sounds/AudioFormat.h"
#include "content/sounds/Synthesiser.h"
#include "content/sounds/WavWriter.h"

using namespace content;

namespace {

// One decibel below full scale: 10^(-1/20) = 0.891251.
constexpr float kMinusOneDb = 0.891251f;

// Every clip is rendered once for all the tests below.
const std::vector<float>& Rendered(const std::string& id) {
    // References into a std::map stay valid as entries are added, so a test can hold two clips at
    // once. The id must be in the book, because the result of Find is followed without a check.
    static std::map<std::string, std::vector<float>> cache;
    auto found = cache.find(id);
    if (found == cache.end()) found = cache.emplace(id, Synthesiser::Render(*SoundBook::Find(id))).first;
    return found->second;
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (const float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

// Sums in double, so that long clips don't lose their small squares. The clip must not be empty,
// as the sum is divided by its size.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (const float x : s) sum += double(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float Seconds(const std::vector<float>& s) {
    // The sample count covers all channels, so it is divided by them before the rate.
    return static_cast<float>(s.size() / kChannels) / kSampleRate;
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const SoundRecipe& r : SoundBook::Recipes()) ids.push_back(r.id);
    return ids;
}

TEST(SoundBookTest, HasEveryClipOnceAndInOrder) {
    const std::vector<std::string> ids = Ids();
    ASSERT_EQ(ids.size(), 29u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], "ID_" + std::to_string(i + 1));
        EXPECT_EQ(SoundBook::Find(ids[i])->id, ids[i]);
        EXPECT_FALSE(SoundBook::Find(ids[i])->use.empty());
    }
    // One past the last id gives null.
    EXPECT_EQ(SoundBook::Find("ID_30"), nullptr);
    EXPECT_GT(SoundBook::Find("ID_20")->loopSeconds, 0) << "the music loops";
}

class ClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ClipTest, IsAudibleBelowMinusOneDbAndFreeOfDc) {
    const std::vector<float>& s = Rendered(GetParam());
    EXPECT_LT(Peak(s), kMinusOneDb);
    EXPECT_GT(Rms(s), 0.01f) << "quieter than -40 dBFS";
    // The mean is taken for each channel on its own, since opposite offsets in two channels would
    // cancel in a joint mean.
    for (int c = 0; c < kChannels; ++c) {
        double sum = 0;
        for (size_t i = c; i < s.size(); i += kChannels) sum += s[i];
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size() / kChannels)), 1e-3) << "channel " << c;
    }
}

TEST_P(ClipTest, EffectsAreShortAndStartAndEndOnSilence) {
    const SoundRecipe& recipe = *SoundBook::Find(GetParam());
    const std::vector<float>& s = Rendered(GetParam());
    // Looped music returns early, since it is meant to run on instead of fading at its ends.
    if (recipe.loopSeconds > 0) return;  // the loop's own test follows
    EXPECT_GE(Seconds(s), 0.05f);
    EXPECT_LE(Seconds(s), 2.5f);
    // Counts samples across all channels, as the loop below walks the interleaved data from both
    // ends.
    const size_t millisecond = kSampleRate / 1000 * kChannels;
    float head = 0, tail = 0;
    for (size_t i = 0; i < millisecond; ++i) {
        head = std::max(head, std::abs(s[i]));
        tail = std::max(tail, std::abs(s[s.size() - 1 - i]));
    }
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[s.size() - 1], 0);
    EXPECT_LT(head, 0.3f * Peak(s)) << "the first millisecond fades in";
    EXPECT_LT(tail, 0.3f * Peak(s)) << "the last millisecond fades out";
}

// The clip's id also names its test, which works because GoogleTest accepts letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Clips, ClipTest, ::testing::ValuesIn(Ids()),
                         [](const auto& info) { return info.param; });

TEST(SoundBookTest, MusicLoopsForAMinuteWithoutASeam) {
    const SoundRecipe& music = *SoundBook::Find("ID_20");
    const std::vector<float>& s = Rendered("ID_20");
    const float loop = music.loopSeconds;
    EXPECT_GE(loop, 60);
    EXPECT_NEAR(Seconds(s), loop, 1.0f / kSampleRate);
    const size_t frames = s.size() / kChannels;
    for (int c = 0; c < kChannels; ++c) {
        std::vector<float> steps;
        // Gathers the change from each frame to the next within one channel, as a measure of how
        // much the music normally moves.
        for (size_t f = 0; f + 1 < frames; ++f)
            steps.push_back(std::abs(s[(f + 1) * kChannels + c] - s[f * kChannels + c]));
        // Puts the 90th percentile in its sorted place without sorting the rest. The jump from the
        // last frame back to the first may be no bigger than that.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
        const float seam = std::abs(s[c] - s[(frames - 1) * kChannels + c]);
        EXPECT_LE(seam, steps[steps.size() * 9 / 10])
            << "channel " << c << ": the step from the last sample to the first";
    }

    // The same notes written out plainly, the song's last stretch followed by its first, must
    // sound like the loop going round.
    constexpr float kStretch = 8;
    // No loop length is set, so this recipe is rendered as a plain clip that runs straight through
    // the join.
    SoundRecipe written{.id = "seam", .peakDb = -3, .echo = music.echo};
    for (Tone tone : music.tones) {
        // In a loop of 64 s, a tone at 58 s moves to 2 s and one at 1 s moves to 9 s, which puts
        // the join at 8 s.
        if (tone.at >= loop - kStretch) {
            tone.at -= loop - kStretch;
            written.tones.push_back(tone);
        } else if (tone.at < kStretch) {
            tone.at += kStretch;
            written.tones.push_back(tone);
        }
    }
    const std::vector<float> plain = Synthesiser::Render(written);
    const size_t seam = static_cast<size_t>(kStretch * kSampleRate);
    double ab = 0, aa = 0, bb = 0;
    // Compares the first channel of the loop's start with the plain version just after the join.
    // Dividing by both energies makes the result independent of the two clips' overall levels.
    for (size_t k = 0; k < kSampleRate / 2; ++k) {
        const double a = s[k * kChannels], b = plain[(seam + k) * kChannels];
        ab += a * b, aa += a * a, bb += b * b;
    }
    EXPECT_GT(ab / std::sqrt(aa * bb), 0.9995) << "the first half second, where the last bar rings on";
}

TEST(SoundBookTest, ThemeMelodyFillsItsBarsExactly) {
    const MusicScore theme = SoundBook::Theme();
    float beats = 0;
    // Rests carry beats as well, so they count towards filling the bars.
    for (const ScoreNote& n : MusicScore::ParseLine(theme.melody)) beats += n.beats;
    EXPECT_FLOAT_EQ(beats, static_cast<float>(theme.chords.size() * theme.beatsPerBar));
}

// Pearson correlation of the mono mix over the shorter length.
float Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    const size_t frames = std::min(a.size(), b.size()) / kChannels;
    double ma = 0, mb = 0;
    // Adds left and right without halving, as the scale cancels out in the correlation. The
    // indexing relies on two channels.
    for (size_t f = 0; f < frames; ++f) ma += a[f * 2] + a[f * 2 + 1], mb += b[f * 2] + b[f * 2 + 1];
    ma /= frames, mb /= frames;
    double ab = 0, aa = 0, bb = 0;
    for (size_t f = 0; f < frames; ++f) {
        const double x = a[f * 2] + a[f * 2 + 1] - ma, y = b[f * 2] + b[f * 2 + 1] - mb;
        ab += x * y, aa += x * x, bb += y * y;
    }
    // The tiny term keeps a silent clip from dividing zero by zero, and the likeness is then 0.
    return static_cast<float>(ab / std::sqrt(aa * bb + 1e-30));
}

TEST(SoundBookTest, NoTwoClipsAreAlike) {
    const std::vector<std::string> ids = Ids();
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t j = i + 1; j < ids.size(); ++j) {
            // The absolute value makes an inverted copy count as alike too.
            EXPECT_LT(std::abs(Likeness(Rendered(ids[i]), Rendered(ids[j]))), 0.9f)
                << ids[i] << " and " << ids[j];
        }
    }
}

TEST(SoundBookTest, WritesEveryClipAsAWavFile) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "sunvale-sounds";
    std::filesystem::create_directories(folder);
    for (const std::string& id : Ids()) {
        const std::filesystem::path file = folder / (id + ".wav");
        ASSERT_TRUE(WavWriter::Write(file.string(), Rendered(id), kChannels, kSampleRate));
        // A 44-byte header is followed by two bytes for each sample.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * Rendered(id).size());
    }
    std::cout << "clips written to " << folder.string() << "\n";
}

}  // namespace
