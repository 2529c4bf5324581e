#pragma once
// What the room upgrade choice is opened with: the room's row and the level just reached.
// The row's per-level lists are read at index levelUpgrade - 1.
#include <memory>

#include "core/data/AreaConfigReader.h"

struct RoomUpgradeDetail {
    std::shared_ptr<RoomInfo> dataRoom;
    int levelUpgrade = 2;
};
