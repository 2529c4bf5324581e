/*
 * Numbers the passive abilities and pairs each with its text name for the lookups of EnumNames.h.
 */
#pragma once
#include <utility>

#include "core/data/EnumNames.h"

// The passive abilities; there is no value 0.
enum class PlayerAbilityType {
    Income = 1,
    IncreaseBag = 2,
    MovementSpeed = 3,
    CashCollect = 4,
    TipIncome = 5,
    CleaningSpeed = 6,
    CleaningRadius = 7
};

// A new ability needs an entry here as well; without one EnumToName gives its number as text and
// EnumFromName cannot find it.
template <>
struct EnumNames<PlayerAbilityType> {
    static constexpr std::pair<PlayerAbilityType, const char*> values[] = {
        {PlayerAbilityType::Income, "Income"},
        {PlayerAbilityType::IncreaseBag, "IncreaseBag"},
        {PlayerAbilityType::MovementSpeed, "MovementSpeed"},
        {PlayerAbilityType::CashCollect, "CashCollect"},
        {PlayerAbilityType::TipIncome, "TipIncome"},
        {PlayerAbilityType::CleaningSpeed, "CleaningSpeed"},
        {PlayerAbilityType::CleaningRadius, "CleaningRadius"}};
};
