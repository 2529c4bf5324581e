#pragma once
// The sums of a battle: a fighter's HP and attack from its Monsters row and level, the
// skill's damage, and which boss the player meets at what level. A level below 1 counts
// as 1 for both HP and attack, so a weak boss still has its table stats and never hits
// for nothing or less.
#include <string>

#include "core/data/FeatureReaders.h"

namespace MonsterStats {

inline int CountedLevel(int level) {
    return level < 1 ? 1 : level;
}

// hp + hp x hpMultiplier x (level - 1), truncated toward zero.
int MaxHp(const CollectionConfigData& row, int level);
// atk + atk x attackMultiplier x (level - 1), unrounded.
float AttackDamage(const CollectionConfigData& row, int level);
// Per projectile: the attack plus the charged bonus (0 to 0.5 of it), at least 1, times the
// skill's multiplier.
int SkillDamage(float attackDamage, float bonusDamagePercent, float attackMultiplier);
// Player levels 1 to 7 meet Boss_00 to Boss_06; from level 8 on `randomLevel` (2 to 7)
// stands in for the level.
std::string BossId(int playerLevel, int randomLevel);
// The highest owned monster's level plus the saved offset, less 1. No lower bound here:
// the fighter counts a level below 1 as 1.
int BossLevel(int highestPetLevel, int bossLevelOffset);

}  // namespace MonsterStats
