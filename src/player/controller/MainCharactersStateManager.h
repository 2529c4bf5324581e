#pragma once
// The player's character. This piece holds its freeze flag: while `IsStopMove` is set
// the player takes no input, does not turn and does not move. Highlights, camera tours
// and tutorial hints set it; the first clear releases the player (there is no count).
#include "world/states/Characters.h"

class MainCharactersStateManager : public Characters {
  public:
    static bool IsStopMove() { return isStopMove; }
    static void SetIsStopMove(bool value) { isStopMove = value; }

  private:
    // Process-wide; a new world starts with it cleared.
    static bool isStopMove;
};
