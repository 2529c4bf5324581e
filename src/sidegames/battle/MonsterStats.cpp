/*
 * Works out battle figures from the arguments alone and keeps no state, so equal input gives equal
 * results.
 */
#include "sidegames/battle/MonsterStats.h"

#include <algorithm>

#include <fmt/format.h>

namespace MonsterStats {

int MaxHp(const CollectionConfigData& row, int level) {
    const float steps = static_cast<float>(CountedLevel(level) - 1);
    // An hp of 100 with hpMultiplier 0.5 at level 3 gives 100 + 100 x 0.5 x 2 = 200.
    return static_cast<int>(row.hp + row.hp * row.hpMultiplier * steps);
}

float AttackDamage(const CollectionConfigData& row, int level) {
    const float steps = static_cast<float>(CountedLevel(level) - 1);
    return row.atk + row.atk * row.attackMultiplier * steps;
}

int SkillDamage(float attackDamage, float bonusDamagePercent, float attackMultiplier) {
    const int attack = static_cast<int>(attackDamage);
    const int total = attack + static_cast<int>(bonusDamagePercent * static_cast<float>(attack));
    // Attack 10, bonus 0.5 and multiplier 1.5 make 15, then 22.5, cut to 22.
    return static_cast<int>(attackMultiplier * static_cast<float>(std::max(1, total)));
}

std::string BossId(int playerLevel, int randomLevel) {
    // Level 3 gives Boss_02, level 0 counts as 1 and gives Boss_00, and level 10 with a draw of 5
    // gives Boss_04.
    const int level = playerLevel >= 8 ? randomLevel : std::max(1, playerLevel);
    return fmt::format("Boss_0{}", level - 1);
}

int BossLevel(int highestPetLevel, int bossLevelOffset) {
    return highestPetLevel + bossLevelOffset - 1;
}

}  // namespace MonsterStats
