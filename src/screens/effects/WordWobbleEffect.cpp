#include "screens/effects/WordWobbleEffect.h"

void WordWobbleEffect::Split(const std::string& text) {
    wordIndexes = {0};
    wordLengths.clear();
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != ' ') continue;
        wordLengths.push_back(static_cast<int>(at) - wordIndexes.back());
        wordIndexes.push_back(static_cast<int>(at) + 1);
    }
    wordLengths.push_back(static_cast<int>(text.size()) - wordIndexes.back());
}
