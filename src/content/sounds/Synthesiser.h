#pragma once
// Renders sound recipes to samples (see AudioFormat.h). An effect comes out as long as its
// notes and echo last, starts and ends on silence, and carries no DC; a loop comes out exactly
// its length, with whatever rings past the end folded back onto the start so the seam is
// inaudible. Either way the peak is the recipe's peakDb. Rendering is deterministic.
#include <vector>

#include "content/sounds/SoundRecipe.h"

namespace content {

class Synthesiser {
  public:
    static std::vector<float> Render(const SoundRecipe& recipe);
};

}  // namespace content
