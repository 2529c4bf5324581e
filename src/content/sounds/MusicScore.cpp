/*
 * Expands a compact score into timed tones. Tones() lays down the whole melody first, on a clock
 * of its own, then walks the chords bar by bar, adding pad, comping, bass and drums at offsets
 * from the bar's start. The list is therefore not sorted by time. The chord list alone sets the
 * length of the song; a melody of another length is neither cut nor stretched.
 */
#include "content/sounds/MusicScore.h"

#include <sstream>
#include <stdexcept>

#include "content/sounds/Pitch.h"

namespace content {

namespace {

constexpr int kBassLowest = 36;   // C2
constexpr int kChordLowest = 55;  // G3
constexpr float kAccentGain = 1.0f;
constexpr float kHitGain = 0.6f;
// Chord tones of the pad are spread this far across the stereo field.
constexpr float kPadSpread = 0.35f;

// The pitch of pitch class `pc` at or above `lowest`.
int Above(int lowest, int pc) {
    // Adding 12 before the last remainder lifts a negative one: for lowest 55 and pc 0, 0 - 7 is
    // -7, which becomes 5 and gives 60.
    return lowest + ((pc - lowest % 12) % 12 + 12) % 12;
}

int Degree(const Chord& chord, char degree) {
    switch (degree) {
        case '1':
            return chord.intervals[0];
        case '3':
            return chord.intervals[1];
        case '5':
            return chord.intervals[2];
        case '7':
            // A triad has no fourth tone, so it borrows the minor seventh, 10 semitones; otherwise
            // the fourth is taken whatever it is, 9 for a "6" chord.
            return chord.intervals.size() > 3 ? chord.intervals[3] : 10;
        case '8':
            return 12;
        default:
            throw std::invalid_argument(std::string("not a chord degree: '") + degree + "'");
    }
}

}  // namespace

float MusicScore::Seconds() const {
    return static_cast<float>(chords.size()) * static_cast<float>(beatsPerBar) * SecondsPerBeat();
}

std::vector<ScoreNote> MusicScore::ParseLine(std::string_view line) {
    std::vector<ScoreNote> notes;
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        if (word == "|") continue;
        const size_t colon = word.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("a note needs its beats: '" + word + "'");
        const std::string name = word.substr(0, colon);
        size_t used = 0;
        float beats = 0;
        try {
            beats = std::stof(word.substr(colon + 1), &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stof stops at the first character it cannot use, so `used` must cover everything after
        // the colon: "E5:1.5x" reads 3 of 4 characters and is refused.
        if (used == 0 || used != word.size() - colon - 1 || beats <= 0) {
            throw std::invalid_argument("not a length in beats: '" + word + "'");
        }
        notes.push_back(name == "r" ? ScoreNote{.beats = beats, .rest = true}
                                    : ScoreNote{.note = Pitch::Note(name), .beats = beats});
    }
    return notes;
}

std::vector<Tone> MusicScore::Tones() const {
    std::vector<Tone> tones;
    const float beat = SecondsPerBeat();
    const float eighth = beat / 2, sixteenth = beat / 4;
    const float bar = beat * static_cast<float>(beatsPerBar);

    float at = 0;
    for (const ScoreNote& n : ParseLine(melody)) {
        if (!n.rest)
            tones.push_back({.voice = lead, .note = n.note, .at = at, .hold = n.beats * beat * legato});
        // Time moves on by the full length, rests included, while the hold is shortened by legato:
        // at 120 beats a minute one beat takes 0.5 s but is held for 0.425 s.
        at += n.beats * beat;
    }

    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord chord = Pitch::ParseChord(chords[b]);
        const float start = static_cast<float>(b) * bar;
        std::vector<float> voicing;
        for (const int interval : chord.intervals) {
            // Folding into the octave from G3 inverts chords to keep them close together: C major
            // becomes C4, E4 and G3, in chord order rather than by height.
            voicing.push_back(static_cast<float>(Above(kChordLowest, (chord.root + interval) % 12)));
        }
        for (size_t i = 0; i < voicing.size(); ++i) {
            const float pan = voicing.size() > 1 ? -kPadSpread + 2 * kPadSpread * static_cast<float>(i) /
                                                                     (voicing.size() - 1)
                                                 : 0;
            tones.push_back({.voice = pad, .note = voicing[i], .at = start, .hold = bar, .pan = pan});
        }
        for (size_t k = 0; k < comp.size(); ++k) {
            if (comp[k] != 'x') continue;
            for (const float note : voicing) {
                tones.push_back(
                    {.voice = compVoice, .note = note, .at = start + eighth * k, .hold = eighth * 0.5f});
            }
        }
        const float root = static_cast<float>(Above(kBassLowest, chord.root));
        for (size_t k = 0; k < bass.size(); ++k) {
            if (bass[k] == '.' || bass[k] == 'r') continue;
            // Counts the note and the dots after it, within this bar only: "1." is two eighths,
            // held for 0.9 of that.
            size_t length = 1;
            while (k + length < bass.size() && bass[k + length] == '.') ++length;
            tones.push_back({.voice = bassVoice,
                             .note = root + static_cast<float>(Degree(chord, bass[k])),
                             .at = start + eighth * k,
                             .hold = eighth * static_cast<float>(length) * 0.9f});
        }
        // With 8 bars to a phrase this picks bars 7, 15, 23 and so on, counted from 0; the first
        // test also avoids a remainder by zero.
        const bool lastOfPhrase =
            barsPerPhrase > 0 && static_cast<int>(b % barsPerPhrase) == barsPerPhrase - 1;
        for (const DrumPart& drum : drums) {
            const std::string& steps = lastOfPhrase && !drum.fill.empty() ? drum.fill : drum.steps;
            for (size_t k = 0; k < steps.size(); ++k) {
                if (steps[k] != 'x' && steps[k] != 'X') continue;
                tones.push_back({.voice = drum.voice,
                                 .note = Pitch::Note(drum.note),
                                 .at = start + sixteenth * k,
                                 .hold = drum.hold,
                                 .glide = drum.glide,
                                 .gain = steps[k] == 'X' ? kAccentGain : kHitGain,
                                 .pan = drum.pan});
            }
        }
    }
    return tones;
}

}  // namespace content
