/*
 * Plays whole launches of the game against one data folder and counts the events they leave in the
 * events file. Each launch builds a world with the platform service, activates the configuration
 * loader and destroys the world again, after which the file is read back. The folder and the
 * player preferences outlive the world, which is what sets a second launch apart from the first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "engine/device/Platform.h"

namespace {

// The configuration holder's start-up reports: the loading event with its "open" parameter,
// and the social first-open event once per data folder.
class LaunchEventsTest : public CoreFixture {
  protected:
    void LaunchWithServices() {
        // Without this reset the new world would be built while the old one still existed.
        world.reset();
        world = std::make_unique<engine::World>();
        engine::Settings settings;
        world->AddService<engine::Platform>(settings, engine::Platform::Desktop(settings, folder));
        engine::GameObject* holders = world->CreateGameObject("Holders");
        holders->SetActive(false);
        config = holders->AddComponent<DataConfigLoader>();
        holders->SetActive(true);
        world.reset();  // closes the events file
    }
    std::vector<std::string> Lines() const {
        std::ifstream file(folder / engine::Platform::kEventsFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    // Counts lines that contain the text, so two hits in one line count once.
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        int count = 0;
        for (const auto& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(LaunchEventsTest, FirstOpenGoesOutOnTheFirstLaunchOnly) {
    LaunchWithServices();
    std::vector<std::string> lines = Lines();
    EXPECT_EQ(Count(lines, R"("event":"loading_successful","params":{"open":0})"), 1);
    EXPECT_EQ(Count(lines, R"("event":"initialise")"), 1);
    EXPECT_EQ(Count(lines, R"("event":"activate_app")"), 1);
    EXPECT_EQ(Count(lines, R"("event":"fb_mobile_first_open")"), 1);
    EXPECT_EQ(Count(lines, R"("fb_description":"The first open!")"), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("first_open"));

    LaunchWithServices();
    lines = Lines();
    // The file grows across launches: the loading event now totals 2, while the first-open event
    // stays at 1.
    EXPECT_EQ(Count(lines, R"("event":"loading_successful","params":{"open":0})"), 2);
    EXPECT_EQ(Count(lines, R"("event":"fb_mobile_first_open")"), 1);
}

}  // namespace
