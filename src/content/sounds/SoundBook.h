#pragma once
// Every clip the game plays, by name: the effects "ID_1" to "ID_29" and, among them, the music
// loop "ID_20". The recipes are built once, on first use; render one with Synthesiser.
#include <string_view>
#include <vector>

#include "content/sounds/MusicScore.h"
#include "content/sounds/SoundRecipe.h"

namespace content {

class SoundBook {
  public:
    // In clip order, "ID_1" first.
    static const std::vector<SoundRecipe>& Recipes();
    // Null for a name the book does not have.
    static const SoundRecipe* Find(std::string_view id);
    // The score "ID_20" is rendered from.
    static MusicScore Theme();
};

}  // namespace content
