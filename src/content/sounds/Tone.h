#pragma once
// The words sound recipes are written in. A Voice is how an instrument sounds; a Tone is one
// note of a voice placed in time; a Layer is a run of notes on one voice, written by name:
// one note, a chord (step 0) or an arpeggio (step > 0).
#include <string>
#include <vector>

#include "content/sounds/Envelope.h"
#include "content/sounds/Oscillator.h"

namespace content {

struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope{};
    float gain = 0.5f;
    float lowpass = 0;      // Hz; 0 leaves it open, except on noise, where it follows the note
    float lowpassEnd = 0;   // Hz reached at the end of the note; 0 keeps `lowpass`
    float resonance = 0;    // 0..1
    float highpass = 0;     // Hz; 0 for none
    float partial = 0;      // semitones above the note of a second oscillator: bells, thickness
    float partialGain = 0;  // its level relative to the first
    float vibrato = 0;      // depth in semitones, at 5.5 Hz
    float echo = 0;         // how much of the voice feeds the recipe's echo, 0..1
};

struct Tone {
    Voice voice;
    float note = 69;    // pitch number, A4 = 69; fractions detune
    float at = 0;       // seconds from the start of the sound
    float hold = 0.1f;  // seconds held before the release
    float glide = 0;    // semitones the pitch moves across the whole note
    float gain = 1;     // on top of the voice's
    float pan = 0;      // -1 left to 1 right

    float Seconds() const { return hold + voice.envelope.release; }
};

struct Layer {
    Voice voice;
    std::string notes;  // note names between spaces, "C5 E5 G5"
    float at = 0;       // seconds to the first note
    float step = 0;     // seconds from one note to the next
    float hold = 0.1f;
    float glide = 0;
    float gain = 1;
    float pan = 0;      // of the first note
    float panStep = 0;  // added for each note after it, so runs can travel across

    std::vector<Tone> Tones() const;
};

}  // namespace content
