#pragma once
// The loudness of a note over time: attack, decay to the sustain level while the note is
// held, then release to silence. Every stage is at least a millisecond long, so no note
// starts or stops with a click.

namespace content {

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full
    float decay = 0.1f;     // seconds from full to the sustain level
    float sustain = 0.7f;   // level while held, 0..1
    float release = 0.1f;   // seconds from the level at release to silence

    // Level 0..1 at `seconds` after the note starts, for a note held `hold` seconds.
    float Level(float seconds, float hold) const;
};

}  // namespace content
