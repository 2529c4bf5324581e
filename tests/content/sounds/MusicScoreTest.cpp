#include "content/sounds/MusicScore.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace content;

namespace {

TEST(MusicScoreTest, ReadsMelodyLines) {
    const std::vector<ScoreNote> notes = MusicScore::ParseLine("E5:1 r:0.5 | G5:0.25");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].note, 76);
    EXPECT_TRUE(notes[1].rest);
    EXPECT_EQ(notes[1].beats, 0.5f);
    EXPECT_EQ(notes[2].beats, 0.25f);
    for (const char* bad : {"E5", "E5:0", "E5:x", "E5:1b", "Q5:1"}) {
        EXPECT_THROW(MusicScore::ParseLine(bad), std::invalid_argument) << bad;
    }
}

TEST(MusicScoreTest, BassCompAndDrumsFollowEachBarsChord) {
    // Two bars at 120 beats a minute: a bar is 2 s, an eighth 0.25 s, a sixteenth 0.125 s.
    const Voice bass{.gain = 0.11f}, comp{.gain = 0.22f}, pad{.gain = 0.33f}, drum{.gain = 0.44f};
    const MusicScore score{
        .barsPerPhrase = 2,
        .chords = {"C", "G7"},
        .melody = "E5:2 r:6",
        .bass = "1..5r.8.",
        .bassVoice = bass,
        .comp = "x.......",
        .compVoice = comp,
        .pad = pad,
        .drums = {{.voice = drum, .note = "C5", .steps = "x.......X.......", .fill = "xxxx"}}};
    EXPECT_FLOAT_EQ(score.Seconds(), 4);
    std::vector<Tone> of[4];
    for (const Tone& t : score.Tones()) {
        const int kind = t.voice.gain == bass.gain   ? 0
                         : t.voice.gain == comp.gain ? 1
                         : t.voice.gain == pad.gain  ? 2
                                                     : 3;
        if (t.voice.gain != Voice{}.gain) of[kind].push_back(t);
    }
    // Bass: root C2 for three eighths, the fifth G2 for one (the rest cuts it), the octave.
    ASSERT_EQ(of[0].size(), 6u);
    EXPECT_EQ(of[0][0].note, 36);
    EXPECT_NEAR(of[0][0].hold, 0.75f * 0.9f, 1e-5f);
    EXPECT_EQ(of[0][1].note, 43);
    EXPECT_NEAR(of[0][1].hold, 0.25f * 0.9f, 1e-5f);
    EXPECT_EQ(of[0][2].note, 48);
    EXPECT_EQ(of[0][3].note, 43) << "G7's root";
    EXPECT_FLOAT_EQ(of[0][3].at, 2);
    // Comp and pad voice each chord between G3 and F#4: C as G3 C4 E4, G7 as G3 B3 D4 F4.
    ASSERT_EQ(of[1].size(), 7u);
    std::vector<float> first, second;
    for (const Tone& t : of[1]) (t.at < 2 ? first : second).push_back(t.note);
    EXPECT_EQ(first, (std::vector<float>{60, 64, 55}));
    EXPECT_EQ(second, (std::vector<float>{55, 59, 62, 65}));
    EXPECT_EQ(of[2].size(), 7u);
    // The drum's fill takes the last bar of each two-bar phrase.
    ASSERT_EQ(of[3].size(), 6u);
    EXPECT_EQ(of[3][1].gain, 1.0f) << "an accent";
    EXPECT_LT(of[3][0].gain, of[3][1].gain);
    EXPECT_FLOAT_EQ(of[3][5].at, 2 + 3 * 0.125f);
}

}  // namespace
