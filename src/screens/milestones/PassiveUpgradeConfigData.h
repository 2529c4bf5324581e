#pragma once
// One level of a passive upgrade: what it adds, the level that unlocks it and its price.
#include <string>

struct PassiveUpgradeConfigData {
    int level = 0;
    std::string passiveId;
    float value = 0;
    int levelUnlocked = 0;
    int cost = 0;
};
