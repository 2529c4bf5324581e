#pragma once
// The payload of UNLOCK_POSITION: a position (or "player_level") and the level it has now.
#include <string>

struct UnlockInfo {
    std::string positionID;
    int level = 0;
};
