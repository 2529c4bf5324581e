/*
 * Pins down the rules for the quality level, which is static state shared by the process: SetLevel
 * clamps to 0 to 2, a new World restores the default of 1, and an override hides both until it is
 * lifted.
 */
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TEST(QualitySettingsTest, LevelsMeanShadowsAndMultisamplingAndAreClamped) {
    EXPECT_EQ(QualitySettings::ShadowMapSize(0), 0);
    EXPECT_EQ(QualitySettings::ShadowMapSize(1), 1024);
    EXPECT_EQ(QualitySettings::ShadowMapSize(2), 1024);
    EXPECT_EQ(QualitySettings::Samples(1), 1);
    EXPECT_EQ(QualitySettings::Samples(2), 1);
    QualitySettings::SetLevel(7);
    EXPECT_EQ(QualitySettings::Level(), 2);
    QualitySettings::SetLevel(-3);
    EXPECT_EQ(QualitySettings::Level(), 0);
}

TEST(QualitySettingsTest, ANewWorldStartsFromTheDefaults) {
    QualitySettings::SetLevel(2);
    RenderSettings::Current().fog = false;
    // Creating the world does the reset, so level and fog are moved off their defaults first.
    World world;
    EXPECT_EQ(QualitySettings::Level(), 1);
    EXPECT_TRUE(RenderSettings::Current().fog);
}

TEST(QualitySettingsTest, AnOverrideWinsOverTheLevelSetAndOutlivesAWorld) {
    QualitySettings::SetOverride(0);
    QualitySettings::SetLevel(2);
    EXPECT_EQ(QualitySettings::Level(), 0);
    { World world; }
    EXPECT_EQ(QualitySettings::Level(), 0);
    // A negative value lifts the override, which would otherwise carry on into later tests. Level
    // 1 then shows, not 2, because the short-lived world reset the level underneath.
    QualitySettings::SetOverride(-1);
    EXPECT_EQ(QualitySettings::Level(), 1) << "the level set since the new world";
}

}  // namespace
}  // namespace engine
