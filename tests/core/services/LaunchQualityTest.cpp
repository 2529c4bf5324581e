/*
 * Runs the launch step that picks a graphics level from processor count and memory, and checks
 * that the same level appears in the static QualitySettings and on the platform's device. Each
 * case gets a new world and new settings, but the override is static, so it outlives a case and is
 * put back to -1 at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/services/Launch.h"
#include "engine/device/Platform.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"

namespace {

// The level the launch picks for the device is the level the renderer draws with, unless a
// command-line choice overrides it.
TEST(LaunchQuality, TheDevicesLevelReachesTheRendererAndAnOverrideWins) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sunvale-launch-quality";
    std::filesystem::remove_all(folder);
    // An override of -1 leaves the choice to the device: 8 processors with 16000 MB draw at 2,
    // while override 0 brings the same device down to 0.
    const struct {
        int processors, memory, override, drawn;
    } cases[] = {{8, 16000, -1, 2}, {4, 3000, -1, 1}, {2, 1000, -1, 0}, {8, 16000, 0, 0}, {2, 1000, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.processors) + " processors, override " + std::to_string(c.override));
        engine::QualitySettings::SetOverride(c.override);
        engine::World world;
        engine::Settings settings;
        settings.SetDefault("device.processors", std::to_string(c.processors));
        settings.SetDefault("device.memory_mb", std::to_string(c.memory));
        auto& platform =
            world.AddService<engine::Platform>(settings, engine::Platform::Desktop(settings, folder));
        world.CreateGameObject("Launch")->AddComponent<AutoChangeGraphics>()->AdjustQualityBasedOnDevice();
        EXPECT_EQ(engine::QualitySettings::Level(), c.drawn);
        EXPECT_EQ(platform.device().qualityLevel(), c.drawn);
    }
    engine::QualitySettings::SetOverride(-1);
    std::filesystem::remove_all(folder);
}

}  // namespace
