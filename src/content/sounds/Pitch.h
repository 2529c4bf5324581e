#pragma once
// Note and chord names as recipes write them. Notes are a letter, an optional sharp '#' or
// flat 'b', and an octave: "C4" is middle C (pitch 60), "A4" is 440 Hz (pitch 69). Chords are a
// root and a quality: "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim".
#include <string_view>
#include <vector>

namespace content {

struct Chord {
    int root = 0;                // pitch class, C = 0 .. B = 11
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

class Pitch {
  public:
    // Throws std::invalid_argument for a name it cannot read.
    static float Note(std::string_view name);
    static Chord ParseChord(std::string_view name);
    // Hz of a pitch number; fractions detune.
    static float Frequency(float note);
};

}  // namespace content
