#pragma once
// Turns a species row into a model on the shared rig: one mesh piece per joint, painted
// from the palette, chunky and rounded. The same function builds every guest, pet, boss,
// skin, staff member, zombie and soldier.
#include "content/cast/CharacterModel.h"
#include "content/cast/Species.h"

namespace content {

class CharacterBuilder {
  public:
    static CharacterModel Build(const Species& species);
};

}  // namespace content
