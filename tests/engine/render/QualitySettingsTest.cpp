#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TEST(QualitySettingsTest, DeviceMemoryAndProcessorsChooseTheLevel) {
    struct Case {
        int memory, processors, level;
    };
    for (const Case& c : {Case{8000, 8, 2}, Case{4001, 5, 2}, Case{4000, 6, 1}, Case{8000, 4, 1}, Case{2001, 3, 1},
                          Case{2000, 8, 0}, Case{8000, 2, 0}, Case{0, 0, 0}})
        EXPECT_EQ(QualitySettings::LevelForDevice(c.memory, c.processors), c.level)
            << c.memory << " MB, " << c.processors << " processors";
}

TEST(QualitySettingsTest, LevelsMeanShadowsAndMultisamplingAndAreClamped) {
    EXPECT_EQ(QualitySettings::ShadowMapSize(0), 0);
    EXPECT_EQ(QualitySettings::ShadowMapSize(1), 1024);
    EXPECT_EQ(QualitySettings::ShadowMapSize(2), 2048);
    EXPECT_EQ(QualitySettings::Samples(1), 1);
    EXPECT_EQ(QualitySettings::Samples(2), 4);
    QualitySettings::SetLevel(7);
    EXPECT_EQ(QualitySettings::Level(), 2);
    QualitySettings::SetLevel(-3);
    EXPECT_EQ(QualitySettings::Level(), 0);
    EXPECT_EQ(QualitySettings::CurrentName(), "Low");
}

TEST(QualitySettingsTest, ANewWorldStartsFromTheDefaults) {
    QualitySettings::SetLevel(0);
    RenderSettings::Current().fog = false;
    World world;
    EXPECT_EQ(QualitySettings::Level(), 2);
    EXPECT_TRUE(RenderSettings::Current().fog);
}

}  // namespace
}  // namespace engine
