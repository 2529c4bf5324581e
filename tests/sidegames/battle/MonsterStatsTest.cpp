/*
 * Pins the battle formulas to worked numbers: HP and attack by level, skill damage, and the choice
 * and level of the boss. They are plain static calls without a world, so each expectation can be
 * checked by hand.
 */
#include "sidegames/battle/MonsterStats.h"

#include <gtest/gtest.h>

namespace {

CollectionConfigData Row(float hp, float atk, float multiplier) {
    CollectionConfigData row;
    row.hp = hp;
    row.atk = atk;
    // One multiplier serves both HP and attack, so a test row needs just three numbers.
    row.hpMultiplier = row.attackMultiplier = multiplier;
    return row;
}

TEST(MonsterStatsTest, LevelScalesHpAndAttackAndALevelBelowOneCountsAsOne) {
    const CollectionConfigData row = Row(100, 10, 0.5f);
    struct Case {
        int level;
        int hp;
        float attack;
    };
    // Each level above the first adds the multiplier once: level 3 gives 100 * (1 + 0.5 * 2) = 200
    // HP and an attack of 20.
    for (const Case& c : {Case{3, 200, 20}, Case{1, 100, 10}, Case{0, 100, 10}, Case{-4, 100, 10}}) {
        EXPECT_EQ(MonsterStats::MaxHp(row, c.level), c.hp) << "level " << c.level;
        EXPECT_FLOAT_EQ(MonsterStats::AttackDamage(row, c.level), c.attack) << "level " << c.level;
    }
    // Truncated toward zero, not rounded.
    EXPECT_EQ(MonsterStats::MaxHp(Row(99, 9, 0.25f), 2), 123);
}

TEST(MonsterStatsTest, SkillAddsTheChargedBonusAndNeverFallsBelowOnePerProjectile) {
    EXPECT_EQ(MonsterStats::SkillDamage(10, 0.5f, 1), 15);
    EXPECT_EQ(MonsterStats::SkillDamage(10, 0, 1), 10);
    // 10.9 becomes 10, the bonus makes it 15, and two projectiles make 30. Without the early
    // truncation it would come to 32.7.
    EXPECT_EQ(MonsterStats::SkillDamage(10.9f, 0.5f, 2), 30);  // the attack truncates first
    // An attack of 0.4 truncates to 0, so the minimum of 1 applies to each of the three
    // projectiles.
    EXPECT_EQ(MonsterStats::SkillDamage(0.4f, 0.5f, 3), 3);
}

TEST(MonsterStatsTest, PlayerLevelPicksTheBossAndFromEightTheDrawDoes) {
    EXPECT_EQ(MonsterStats::BossId(1, 5), "Boss_00");
    // Up to level 7 the id is the level less one; from 8 on it is the second argument less one.
    EXPECT_EQ(MonsterStats::BossId(7, 2), "Boss_06");
    EXPECT_EQ(MonsterStats::BossId(8, 2), "Boss_01");
    EXPECT_EQ(MonsterStats::BossId(12, 7), "Boss_06");
}

TEST(MonsterStatsTest, BossLevelFollowsTheHighestMonsterAndTheSavedOffsetWithoutFloor) {
    // The level is highest + offset - 1, so an offset of 1 changes nothing, and 1 - 3 - 1 gives
    // -3.
    EXPECT_EQ(MonsterStats::BossLevel(3, 1), 3);
    EXPECT_EQ(MonsterStats::BossLevel(3, -1), 1);
    EXPECT_EQ(MonsterStats::BossLevel(1, -3), -3);
}

}  // namespace
