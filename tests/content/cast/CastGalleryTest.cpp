/*
 * Draws the whole cast gallery into a scratch folder and checks that the expected sheets, a strip
 * for each character state and three egg strips were written. Returned paths must exist on disk,
 * and are then compared by their names relative to the folder. Without a headless graphics device
 * the test skips itself.
 */
#include "content/cast/CastGallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "core/data/EnumNames.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Blueprint.h"
#include "world/states/ObjectState.h"

using namespace content;

TEST(CastGalleryTest, WritesTheModelSheetsTheGameViewAndAStripForEveryClip) {
    std::string error;
    if (!engine::GraphicsDevice::CreateHeadless(8, 8, &error)) GTEST_SKIP() << "no drawing device: " << error;
    // A folder of this process's own: other checkouts on the machine may run the same test.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sunvale-cast-gallery-" + std::to_string(::getpid()));
    // Process ids are reused, so images left by an earlier run that broke off could otherwise
    // satisfy the exists check.
    std::filesystem::remove_all(folder);
    const std::vector<std::string> written = WriteCastGallery(folder.string());
    std::set<std::string> names;
    for (const std::string& path : written) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        names.insert(std::filesystem::relative(path, folder).string());
    }
    for (const std::string sheet : {"guests.png", "guest_kinds.png", "people.png", "monsters.png",
                                    "rides_cars_eggs.png", "game_view.png"}) {
        EXPECT_TRUE(names.count(sheet)) << sheet;
    }
    for (const auto& [value, name] : EnumNames<ObjectState>::values) {
        EXPECT_TRUE(names.count(std::string("clips/") + name + ".png")) << name;
    }
    for (const std::string egg : {"Idle", "Move", "Jump"})
        EXPECT_TRUE(names.count("clips/Egg_" + egg + ".png"));
    // The library is static and would carry its blueprints into later tests.
    engine::BlueprintLibrary::Clear();
    std::filesystem::remove_all(folder);
}
