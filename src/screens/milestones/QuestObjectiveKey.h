#pragma once
// The objective keys a milestone counts. Each value is its own name, and each is also the
// bus topic on which the objective's count arrives.
#include <array>
#include <string_view>

struct QuestObjectiveKey {
    static constexpr std::array<std::string_view, 34> kAll = {
        "LOGIN_QUEST",
        "KILL_ENEMY_QUEST",
        "UPGRADE_ANY_BUILDING_QUEST",
        "UPGRADE_POPULATION_QUEST",
        "FIGHT_ENEMY_QUEST",
        "Collect_Wood",
        "Collect_Potion",
        "Collect_Gold",
        "Open_Chest",
        "Upgrade_Archer",
        "Save_Hero",
        "Defeat_Enemies",
        "Build_Population",
        "Upgrade_Build_Population",
        "Clear_MineLvl",
        "Conquer_Dungeon",
        "Accend_Hero",
        "Build_Laboratory",
        "Upgrade_Lab",
        "Build_Forge",
        "Build_RequestStatue",
        "Upgrade_Hero",
        "Craft_Ruby",
        "Craft_Sponge",
        "Craft_Stone",
        "Upgrade_Passive",
        "Complete_RequestStatue",
        "Daily_Login",
        "Mining_Minutes",
        "Reach_Playerslvl",
        "Reach_Populationlvl",
        "Increases_Population",
        "Miner_ReachLvl",
        "Craft_Times",
    };
    static constexpr std::string_view Collect_Wood = kAll[5];
    static constexpr std::string_view Collect_Gold = kAll[7];
    static constexpr std::string_view Open_Chest = kAll[8];
};
