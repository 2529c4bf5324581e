/*
 * Turns names into numbers by peeling them from the left: ReadRoot() takes the letter and
 * accidental off the front, and Note() or ParseChord() must account for everything that remains. A
 * remainder they cannot read ends in Unreadable(), which throws with the full name as it was
 * passed in.
 */
#include "content/sounds/Pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace content {

namespace {

int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// Reads the letter and accidental at the front of `name` into `pitch` (C flat is -1) and
// drops them from `name`.
bool ReadRoot(std::string_view& name, int& pitch) {
    if (name.empty() || PitchClass(name[0]) < 0) return false;
    pitch = PitchClass(name[0]);
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        pitch += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    return true;
}

[[noreturn]] void Unreadable(std::string_view what, std::string_view name) {
    throw std::invalid_argument("not a " + std::string(what) + " name: '" + std::string(name) + "'");
}

}  // namespace

float Pitch::Note(std::string_view name) {
    std::string_view rest = name;
    int pitch = 0;
    if (!ReadRoot(rest, pitch)) Unreadable("note", name);
    const bool below = !rest.empty() && rest[0] == '-';
    if (below) rest.remove_prefix(1);
    // The octave is exactly one digit, so "C10" is refused.
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') Unreadable("note", name);
    const int octave = (rest[0] - '0') * (below ? -1 : 1);
    // "C4" is 12 * 5 + 0 = 60 and "B-1" is 11. An accidental may cross the octave line: "Cb4" is
    // 59.
    return static_cast<float>(12 * (octave + 1) + pitch);
}

Chord Pitch::ParseChord(std::string_view name) {
    std::string_view quality = name;
    int root = 0;
    if (!ReadRoot(quality, root)) Unreadable("chord", name);
    struct Quality {
        std::string_view suffix;
        std::vector<int> intervals;
    };
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
        {"6", {0, 4, 7, 9}},   {"add9", {0, 4, 7, 14}},
    };
    for (const Quality& q : kQualities) {
        // The suffix must match whole, so "maj7" is not taken for "m". Adding 12 brings a C flat
        // root from -1 to 11, and B sharp wraps from 12 to 0.
        if (q.suffix == quality) return {(root + 12) % 12, q.intervals};
    }
    Unreadable("chord", name);
}

float Pitch::Frequency(float note) {
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
    return 440.0f * std::exp2((note - 69) / 12);
}

}  // namespace content
