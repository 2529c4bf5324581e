#pragma once
// Where the words of a text begin and how long they are (split at every blank, so two
// blanks in a row make an empty word), and the wobble offset of a word at a moment: each
// word circles on its own phase, in game time.
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class WordWobbleEffect {
  public:
    std::vector<int> wordIndexes;
    std::vector<int> wordLengths;

    void Split(const std::string& text);
    // The offset of word `word` at `time` seconds.
    static engine::Vec2 Wobble(float time) { return {std::sin(time * 3.3f), std::cos(time * 2.5f)}; }
    static engine::Vec2 WordOffset(int word, float time) { return Wobble(time + static_cast<float>(word)); }
};
