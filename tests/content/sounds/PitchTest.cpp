/*
 * Checks that note and chord names become pitch numbers and intervals, and that malformed names
 * throw.
 */
#include "content/sounds/Pitch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace content;

namespace {

TEST(PitchTest, ReadsNoteNames) {
    // The octave number belongs to the letter, before the sharp or flat: Cb4 is 60 - 1 = 59. C-1
    // and G9 are the ends of the range, 0 and 127.
    const std::pair<const char*, float> names[] = {{"C4", 60},  {"A4", 69},  {"C#5", 73}, {"Bb3", 58},
                                                   {"Cb4", 59}, {"G9", 127}, {"C-1", 0}};
    for (const auto& [name, pitch] : names) EXPECT_EQ(Pitch::Note(name), pitch) << name;
    for (const char* bad : {"", "H4", "C", "A#", "C10", "c4", "E4x"}) {
        EXPECT_THROW(Pitch::Note(bad), std::invalid_argument) << bad;
    }
    EXPECT_NEAR(Pitch::Frequency(69), 440, 1e-3f);
    EXPECT_NEAR(Pitch::Frequency(60), 261.626f, 1e-2f);
}

TEST(PitchTest, ReadsChordNames) {
    EXPECT_EQ(Pitch::ParseChord("Am").root, 9);
    EXPECT_EQ(Pitch::ParseChord("Am").intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(Pitch::ParseChord("G7").intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(Pitch::ParseChord("F#m7").root, 6);
    // Roots wrap within the octave: one below C's 0 is 11.
    EXPECT_EQ(Pitch::ParseChord("Cb").root, 11);
    for (const char* bad : {"", "X", "Cx", "Amm"})
        EXPECT_THROW(Pitch::ParseChord(bad), std::invalid_argument) << bad;
}

}  // namespace
