/*
 * Splits the text into words once and installs a callback that gives a character its word's
 * offset, so a word moves as one piece.
 */
#include "screens/effects/WordWobbleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void WordWobbleEffect::Split(const std::string& text) {
    // For "Hi you" the starts become 0 and 3 and the lengths 2 and 3.
    wordIndexes = {0};
    wordLengths.clear();
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != ' ') continue;
        wordLengths.push_back(static_cast<int>(at) - wordIndexes.back());
        wordIndexes.push_back(static_cast<int>(at) + 1);
    }
    // The last word has no blank after it, so the loop leaves it to this line.
    wordLengths.push_back(static_cast<int>(text.size()) - wordIndexes.back());
}

int WordWobbleEffect::WordOf(size_t character) const {
    const auto at = static_cast<int>(character);
    for (size_t w = 0; w < wordIndexes.size() && w < wordLengths.size(); ++w)
        if (at >= wordIndexes[w] && at < wordIndexes[w] + wordLengths[w]) return static_cast<int>(w);
    return -1;
}

void WordWobbleEffect::Start() {
    if (!textMesh) textMesh = gameObject().GetComponent<engine::Text>();
    if (!textMesh) return;
    Split(textMesh->plainText());
    engine::Ref<WordWobbleEffect> self(this);
    textMesh->characterOffset = [self](size_t character) {
        if (!self) return engine::Vec2(0);
        const int word = self->WordOf(character);
        return word < 0 ? engine::Vec2(0) : WordOffset(word, static_cast<float>(engine::Time::time()));
    };
}

void WordWobbleEffect::OnDestroy() {
    // Takes the callback off the text, which may outlive this component.
    if (textMesh) textMesh->characterOffset = nullptr;
}
