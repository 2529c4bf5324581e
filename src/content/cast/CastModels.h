#pragma once
// Built models by species and look, made on first use and shared by every instance, so
// the first scene only pays for the characters it shows. The cache empties when a world
// is reset.
#include <memory>
#include <string_view>

#include "content/cast/CharacterModel.h"

namespace content {

class CastModels {
  public:
    // A character row of the species book in one of its looks (only guest kinds have more
    // than look 0); null for an unknown id or look.
    static std::shared_ptr<const CharacterModel> Character(std::string_view id, int look = 0);
    static void Clear();
};

}  // namespace content
