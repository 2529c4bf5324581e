#pragma once
// The points of the kit's guide route, and their names as route texts spell them.
#include <array>
#include <optional>
#include <string_view>

enum class DirectionIndexEnum : int {
    None = 0,
    OpenHeroTab = 1,
    OpenHeroStats = 2,
    UpgradeHeroButton = 3,
    OpenHeroAscend = 4,
    AscendHero = 5,
    OpenBuildingTab = 6,
    OpenPopulationPopup = 7,
    OpenLaboratoryPopup = 8,
    OpenForgePopup = 9,
    HintToStone = 10,
    HintToMage = 11,
    HintToWarrior = 12,
    HintToArcher = 13,
    HintToAssassin = 14,
};

inline constexpr std::array<std::string_view, 15> kDirectionIndexNames = {
    "None",        "OpenHeroTab",     "OpenHeroStats",       "UpgradeHeroButton",   "OpenHeroAscend",
    "AscendHero",  "OpenBuildingTab", "OpenPopulationPopup", "OpenLaboratoryPopup", "OpenForgePopup",
    "HintToStone", "HintToMage",      "HintToWarrior",       "HintToArcher",        "HintToAssassin",
};

// The point of an exact name, or nothing.
inline std::optional<DirectionIndexEnum> DirectionIndexFromName(std::string_view name) {
    for (size_t i = 0; i < kDirectionIndexNames.size(); ++i)
        if (kDirectionIndexNames[i] == name) return static_cast<DirectionIndexEnum>(i);
    return std::nullopt;
}
