#pragma once
// One milestone: the objective it counts, how many it needs, and what it gives.
#include <string>
#include <vector>

#include "core/data/ResourceCondition.h"

struct MilestoneConfig {
    std::string id;
    std::string questId;
    int value = 0;
    std::vector<ResourceCondition> rewards;
    std::string chestId;
    int playerExp = 0;
};
