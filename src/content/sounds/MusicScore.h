#pragma once
// A song written down the way a musician jots one: a chord a bar, a melody line, and one bar
// of pattern for the bass, the comping and each drum, repeated under every chord. Tones()
// spells it all out for the synthesiser; the song is Seconds() long and meant to loop.
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/Tone.h"

namespace content {

struct DrumPart {
    Voice voice;
    std::string note;   // pitches a tonal drum, tunes a noise one
    std::string steps;  // one bar of sixteenths: 'X' accent, 'x' hit, '.' nothing
    std::string fill;   // replaces `steps` in the last bar of every phrase; empty keeps them
    float hold = 0.02f;
    float glide = 0;
    float pan = 0;
};

// One entry of a melody line.
struct ScoreNote {
    float note = 0;  // pitch number; unused for a rest
    float beats = 1;
    bool rest = false;
};

struct MusicScore {
    float tempo = 120;  // beats a minute
    int beatsPerBar = 4;
    int barsPerPhrase = 8;
    std::vector<std::string> chords;  // one a bar; the song is as long as this list
    // "E5:1 G5:0.5 r:0.5": note:beats, 'r' rests; '|' between bars is only for the reader.
    std::string melody;
    Voice lead;
    float legato = 0.85f;  // share of each melody note that is held before its release
    // One bar of eighths: chord degrees 1, 3, 5, 7 or 8 (the root an octave up), '.' lets
    // the note before ring on, 'r' rests. The root sits between C2 and B2.
    std::string bass;
    Voice bassVoice;
    std::string comp;  // one bar of eighths: 'x' strikes the chord, voiced between G3 and F#4
    Voice compVoice;
    Voice pad;  // holds each bar's chord through the bar
    std::vector<DrumPart> drums;

    float SecondsPerBeat() const { return 60 / tempo; }
    float Seconds() const;
    std::vector<Tone> Tones() const;

    // Reads a melody line; throws std::invalid_argument for an entry it cannot read.
    static std::vector<ScoreNote> ParseLine(std::string_view line);
};

}  // namespace content
