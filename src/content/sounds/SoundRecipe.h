#pragma once
// Everything needed to synthesise one clip: its tones, its echo and how loud it comes out.
// Recipes are data; Synthesiser renders them.
#include <string>
#include <vector>

#include "content/sounds/Echo.h"
#include "content/sounds/Tone.h"

namespace content {

struct SoundRecipe {
    std::string id;     // the clip's name, "ID_1" to "ID_29"
    std::string use;    // when the game plays it, for whoever tunes it
    float peakDb = -6;  // the rendered peak, dBFS
    Echo echo{};
    std::vector<Tone> tones;
    float loopSeconds = 0;  // above 0: a seamless loop of exactly this length
};

}  // namespace content
