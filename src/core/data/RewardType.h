/*
 * Fixes the number of each reward currency and pairs it with its text in the table that EnumNames
 * supplies.
 */
#pragma once
#include <utility>

#include "core/data/EnumNames.h"

// The currencies a reward can grant.
enum class RewardType { Cash = 0, Gem = 1, Token = 2 };

template <>
struct EnumNames<RewardType> {
    static constexpr std::pair<RewardType, const char*> values[] = {
        {RewardType::Cash, "Cash"}, {RewardType::Gem, "Gem"}, {RewardType::Token, "Token"}};
};
