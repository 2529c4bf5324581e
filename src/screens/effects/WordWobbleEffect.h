#pragma once
// Makes the words of its text wobble, each on its own phase: word w moves by
// (sin((t + w) 3.3), cos((t + w) 2.5)) canvas units at t seconds of game time. The words
// are found once, before the first frame, by splitting the shown text at every blank (two
// blanks in a row make an empty word).
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class WordWobbleEffect : public engine::Component {
  public:
    engine::Ref<engine::Text> textMesh;  // its own object's when unset
    std::vector<int> wordIndexes;
    std::vector<int> wordLengths;

    void Split(const std::string& text);
    // The word that character `character` belongs to, or -1 (a blank).
    int WordOf(size_t character) const;
    static engine::Vec2 Wobble(float time) { return {std::sin(time * 3.3f), std::cos(time * 2.5f)}; }
    static engine::Vec2 WordOffset(int word, float time) { return Wobble(time + static_cast<float>(word)); }

    void Start() override;
    void OnDestroy() override;
};
