/*
 * Expands a Layer into separate Tones by splitting its notes at whitespace, one Tone for each
 * name; blank notes give an empty list.
 */
#include "content/sounds/Tone.h"

#include <algorithm>
#include <sstream>

#include "content/sounds/Pitch.h"

namespace content {

std::vector<Tone> Layer::Tones() const {
    std::vector<Tone> tones;
    std::istringstream names(notes);
    std::string name;
    for (int i = 0; names >> name; ++i) {
        // With at 1 and step 0.25, the third name starts at 1.5.
        tones.push_back({.voice = voice,
                         .note = Pitch::Note(name),
                         .at = at + step * static_cast<float>(i),
                         .hold = hold,
                         .glide = glide,
                         .gain = gain,
                         .pan = std::clamp(pan + panStep * static_cast<float>(i), -1.0f, 1.0f)});
    }
    return tones;
}

}  // namespace content
