#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/DesktopAdsService.h"
#include "engine/device/DesktopEventServices.h"
#include "engine/device/DesktopNotificationService.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Platform.h"
#include "engine/device/Settings.h"
#include "engine/scene/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sunvale-device-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and
        // the folder's real name is known only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Gives the lines without their line ends. A file that cannot be opened gives an empty list,
    // so callers assert the count before they index into it.
    std::vector<std::string> Lines(const fs::path& file) const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder;
};

TEST_F(DeviceTest, SettingsComeFromEnvironmentThenFileThenDefaults) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // LoadFile opens the same path.
    std::ofstream(folder / Settings::kFileName) << "# keys of the build\n"
                                                   "ads.sdk_key = from-file\n"
                                                   "device.processors=6\n"
                                                   "this line is not a setting\n";
    Settings settings;
    settings.SetDefault("ads.sdk_key", "from-default");
    settings.SetDefault("ads.rewarded_unit", "unit-default");
    EXPECT_FALSE(settings.LoadFile(folder / Settings::kFileName)) << "the bad line is reported";
    EXPECT_TRUE(settings.LoadFile(folder / "absent.cfg")) << "no file is fine";

    // The file's value beats the default although LoadFile returned false, so one bad line does
    // not discard the good ones.
    EXPECT_EQ(settings.Get("ads.sdk_key"), "from-file");
    EXPECT_EQ(settings.Get("ads.rewarded_unit"), "unit-default");
    EXPECT_EQ(settings.Get("nothing", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("device.processors", 1), 6);
    EXPECT_EQ(settings.GetInt("ads.sdk_key", -1), -1) << "not a number";

    EXPECT_EQ(Settings::EnvironmentName("ads.sdk_key"), "SUNVALE_ADS_SDK_KEY");
    // The variable is set after the file was loaded and still wins, so Get looks at the
    // environment when it is called and not once at load time.
    setenv("SUNVALE_ADS_SDK_KEY", "from-environment", 1);
    EXPECT_EQ(settings.Get("ads.sdk_key"), "from-environment");
    // The environment belongs to the whole process, so a variable left behind would leak into
    // tests that run later.
    unsetenv("SUNVALE_ADS_SDK_KEY");
}

TEST_F(DeviceTest, DeviceFactsAndTheirStandIns) {
    // The figure is in kB and is divided by 1024, rounding down: 8148012 / 1024 is 7957.04, which
    // gives 7957. Text without the entry gives 0.
    EXPECT_EQ(DeviceInfo::ParseMemoryMegabytes("MemTotal:        8148012 kB\nMemFree:  1 kB\n"), 7957);
    EXPECT_EQ(DeviceInfo::ParseMemoryMegabytes("garbage"), 0);

    Settings plain;
    DeviceInfo real(plain);
    EXPECT_GT(real.systemMemorySize(), 0);
    EXPECT_GE(real.processorCount(), 1);
    EXPECT_EQ(real.internetReachability(), NetworkReachability::NotReachable)
        << "the game opens no connection";

    Settings standIns;
    standIns.SetDefault("device.memory_mb", "4000");
    standIns.SetDefault("device.processors", "6");
    standIns.SetDefault("device.internet", "lan");
    DeviceInfo device(standIns);
    EXPECT_EQ(device.systemMemorySize(), 4000);
    EXPECT_EQ(device.processorCount(), 6);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    // Levels are indices 0 to 2 into the quality names, so 7 becomes 2.
    device.SetQualityLevel(7);
    EXPECT_EQ(device.qualityLevel(), 2) << "clamped to the three levels";
    EXPECT_EQ(DeviceInfo::qualityNames()[device.qualityLevel()], "High");
}

// One way an ad can go. load and closeEarly say what the test does; shown, rewards and closes say
// what must come of it. The name becomes part of the test's name, where googletest takes only
// letters, digits and underscores.
struct AdCase {
    const char* name;
    bool load;
    bool closeEarly;
    bool shown;
    int rewards;
    int closes;
};

class DesktopAdTest : public ::testing::TestWithParam<AdCase> {};

TEST_P(DesktopAdTest, RewardsOnlyAnAdWatchedToTheEnd) {
    const AdCase& c = GetParam();
    DesktopAdsService ads;
    int loads = 0, rewards = 0, closes = 0, revenues = 0;
    ads.SetEvents({.loaded = [&] { ++loads; }});
    ads.Initialise("secret-key", nullptr);
    if (c.load) ads.Load();
    EXPECT_EQ(ads.IsReady("Ads_LevelUp"), c.load);

    const bool shown = ads.Show(
        "Ads_LevelUp", [&] { ++rewards; }, [&] { ++closes; }, [&](const AdRevenue&) { ++revenues; });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(ads.screen().showing, c.shown);
    if (shown) {
        EXPECT_EQ(ads.screen().placement, "Ads_LevelUp");
        EXPECT_FALSE(ads.IsReady("Ads_LevelUp")) << "one ad at a time";
        ads.Update(1.0);
        EXPECT_DOUBLE_EQ(ads.screen().secondsLeft, DesktopAdsService::kWatchSeconds - 1.0);
        EXPECT_EQ(rewards, 0) << "not before the end";
    }
    // In the case that was never shown, closeEarly is false, so this is called only while an ad is
    // on the screen.
    if (c.closeEarly) ads.CloseEarly();
    // With the second already counted this makes six, longer than the ad runs. The extra updates
    // also show that a finished or closed ad does not reward or close a second time.
    for (int i = 0; i < 5; ++i) ads.Update(1.0);

    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(closes, c.closes);
    // Revenue comes from showing the ad and not from watching it through, so an ad closed early
    // still counts once.
    EXPECT_EQ(revenues, c.shown ? 1 : 0);
    EXPECT_FALSE(ads.screen().showing);
    EXPECT_FALSE(ads.Show(
        "Ads_LevelUp", [&] { ++rewards; }, nullptr, nullptr))
        << "the ad was used up";
}

INSTANTIATE_TEST_SUITE_P(Ads, DesktopAdTest,
                         ::testing::Values(AdCase{"Watched", true, false, true, 1, 1},
                                           AdCase{"ClosedEarly", true, true, true, 0, 1},
                                           AdCase{"NotLoaded", false, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, DesktopPlatformCountsAdTimeInRealTimeAndNamesTokensFromSettings) {
    World world(WorldOptions{.clock = std::make_unique<ManualWallClock>(0)});
    Settings settings;
    settings.SetDefault("attribution.token.loading_successful", "abc123");
    Platform& platform = world.AddService<Platform>(settings, Platform::Desktop(settings, folder));
    platform.ads().Initialise("", nullptr);
    platform.ads().Load();
    int rewards = 0;
    ASSERT_TRUE(platform.ads().Show(
        "Ads_UpgradeRoom", [&] { ++rewards; }, nullptr, nullptr));
    // Game time stands still from here on, so only real time can bring the ad to its end.
    Time::SetTimeScale(0);
    // 170 frames of 1/60 s are about 2.83 s, too short for the reward. The 20 frames after them
    // bring it to about 3.17 s, so the ad must end between the two.
    for (int frame = 0; frame < 170; ++frame) world.Frame(1.0 / 60);
    EXPECT_EQ(rewards, 0);
    for (int frame = 0; frame < 20; ++frame) world.Frame(1.0 / 60);
    EXPECT_EQ(rewards, 1);

    platform.vibration().Vibrate(30, 30);  // a no-op without a device, and never a failure
    platform.vibration().Cancel();

    // The token is the value of the setting attribution.token.loading_successful, and the last
    // part of that key is the event name that gets written.
    platform.attribution().TrackEvent("abc123");
    const auto lines = Lines(folder / Platform::kEventsFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "loading_successful");
    // The manual clock stays at 0 however many frames run, so the time written is exactly the
    // epoch.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["time"], "1970-01-01T00:00:00.000") << "the world's wall clock";
}

TEST_F(DeviceTest, EventsAreJsonLinesWithTypedParametersAndNoTokens) {
    // All three services share this one file, so its lines stand in the order of the calls below
    // and can be checked by index.
    auto file = std::make_shared<JsonLinesFile>(folder / Platform::kEventsFile);
    auto now = [] { return WallClock::FromDateTime({2026, 11, 1, 12, 30, 5}); };
    DesktopAnalyticsService analytics(file, now);
    DesktopAttributionService attribution(file, now, {{"abc123", "loading_successful"}});
    DesktopSocialService social(file, now);

    analytics.LogEvent("mainRoom_id_Room_1_level_3",
                       {{"room_id", "Room_1"}, {"level", 3}, {"value", 0.25}, {"bad_text", "\xff\xfe"}});
    attribution.TrackEvent("abc123");
    attribution.TrackEvent("zzz999");
    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_description", "Player level up!"}});

    const auto lines = Lines(file->path());
    ASSERT_EQ(lines.size(), 4u);
    std::vector<nlohmann::json> parsed;
    for (const auto& line : lines) parsed.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(parsed[0]["time"], "2026-11-01T12:30:05.000");
    EXPECT_EQ(parsed[0]["service"], "analytics");
    EXPECT_EQ(parsed[0]["event"], "mainRoom_id_Room_1_level_3");
    EXPECT_TRUE(parsed[0]["params"]["room_id"].is_string());
    EXPECT_TRUE(parsed[0]["params"]["level"].is_number_integer());
    EXPECT_TRUE(parsed[0]["params"]["value"].is_number_float());
    EXPECT_TRUE(parsed[0]["params"]["bad_text"].is_string()) << "bad UTF-8 is replaced, not thrown over";

    EXPECT_EQ(parsed[1]["event"], "loading_successful") << "a known token is named";
    // A token missing from the map has no name to write, so its line carries a hash in place of
    // the event.
    EXPECT_FALSE(parsed[2].contains("event"));
    EXPECT_EQ(parsed[2]["token_hash"], DesktopAttributionService::TokenHash("zzz999"));
    // Searches the raw text, so the token would be found in whatever field it had slipped into.
    EXPECT_EQ(Read(file->path()).find("abc123"), std::string::npos) << "tokens never reach the file";
    EXPECT_EQ(parsed[3]["service"], "social");
}

TEST_F(DeviceTest, EventFileRotatesAtItsCap) {
    constexpr size_t kCap = 300;
    JsonLinesFile file(folder / "events.jsonl", kCap);
    // The 50 records come to 1140 characters even before line ends, nearly four times the cap, so
    // the file has to rotate more than once.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(file.Append(R"({"event":"tick","n":)" + std::to_string(i) + "}"));
    EXPECT_LE(fs::file_size(file.path()), kCap);
    EXPECT_LE(fs::file_size(file.RotatedPath()), kCap);
    EXPECT_EQ(Lines(file.path()).back(), R"({"event":"tick","n":49})");
    const auto older = Lines(file.RotatedPath());
    const auto newer = Lines(file.path());
    // The last number in the older file and the first in the newer one must be neighbours. Records
    // from earlier rotations are gone, so the older file need not start at 0.
    EXPECT_EQ(nlohmann::json::parse(older.back())["n"].get<int>() + 1,
              nlohmann::json::parse(newer.front())["n"].get<int>())
        << "rotation loses no line in between";
    EXPECT_FALSE(fs::exists(folder / "events.2.jsonl")) << "only one older file is kept";
}

TEST_F(DeviceTest, NotificationsNeedTheirChannelAndCancelAllClearsThem) {
    auto file = std::make_shared<JsonLinesFile>(folder / Platform::kNotificationsFile);
    const double now = WallClock::FromDateTime({2026, 11, 1, 9, 0, 0});
    DesktopNotificationService notifications(file, [now] { return now; });
    notifications.CreateChannel("game_channel0", "Default Game Channel", "Generic notifications");

    const int id =
        notifications.Schedule({"It's opening time!", "There's a line!", now + 6 * 3600, "game_channel0"});
    EXPECT_GT(id, 0);
    // A channel that was never created gives id 0 and leaves the pending list as it was.
    EXPECT_EQ(notifications.Schedule({"Lost", "no channel", now, "news_channel2"}), 0);
    ASSERT_EQ(notifications.pending().size(), 1u);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.pending().empty());

    const auto lines = Lines(file->path());
    // Creating the channel, the accepted notification and the cancel write one line each; the
    // refused one writes nothing.
    ASSERT_EQ(lines.size(), 3u);
    const auto scheduled = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(scheduled["op"], "schedule");
    // The fixed clock says 09:00, and six hours later is 15:00.
    EXPECT_EQ(scheduled["fire"], "2026-11-01T15:00:00");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["op"], "cancel_all");
}

}  // namespace
