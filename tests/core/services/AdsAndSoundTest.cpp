/*
 * Drives the ad and sound components in a real engine world on the desktop platform, one frame at
 * a time. SetUp opens a key-value store in a temporary folder, installs it behind the static
 * PlayerPrefs, and adds the platform and audio services before a test creates its component. The
 * tests then advance time with Seconds and read the outcome from reward counts, the error log,
 * PlayerPrefs or the audio source.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/device/DesktopAdsService.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"

namespace {

class AdsAndSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("sunvale-ads-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        store = engine::KeyValueStore::Open(folder);
        engine::PlayerPrefs::Install(store.get());
        world = std::make_unique<engine::World>();
        engine::Settings settings;
        platform =
            &world->AddService<engine::Platform>(settings, engine::Platform::Desktop(settings, folder));
        world->AddService<engine::AudioService>();
    }
    void TearDown() override {
        // The world goes first, while the store is still installed for anything its components
        // save on the way out. The static PlayerPrefs pointer is then cleared before the store it
        // points to is destroyed.
        world.reset();
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    void Seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest frame count: 3.5 s gives 175.5, cut to
        // 175 frames of 0.02 s.
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5); ++i) world->Frame(0.02);
    }
    // A dynamic_cast to a reference throws std::bad_cast if the platform holds another kind of ads
    // service, so a wrong setup ends the test at once.
    engine::DesktopAdsService& StandIn() { return dynamic_cast<engine::DesktopAdsService&>(platform->ads()); }

    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::World> world;
    engine::Platform* platform = nullptr;
};

TEST_F(AdsAndSoundTest, StandInAdRewardsOnceWhenWatchedAndNeverWhenClosedEarly) {
    auto* ads = world->CreateGameObject("Ads")->AddComponent<MaxAdsManager>();
    int rewards = 0;
    ads->OnShowRewardAds([&] { ++rewards; }, nullptr, "Ads_LevelUp");  // before start: not ready
    Seconds(0.5);
    ASSERT_TRUE(ads->IsReady("Ads_LevelUp"));
    ads->OnShowRewardAds([&] { ++rewards; }, nullptr, "Ads_LevelUp");
    engine::Time::SetTimeScale(0);  // the ad counts real time
    Seconds(3.5);
    EXPECT_EQ(rewards, 1);
    Seconds(1);
    ads->OnShowRewardAds([&] { ++rewards; }, nullptr, "Ads_UpgradeRoom");
    Seconds(1);
    StandIn().CloseEarly();
    // With the second already watched this makes 5 s, longer than the 3.5 s that earned the first
    // reward, so a late reward would show up here.
    Seconds(4);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsAndSoundTest, EffectsOffLoadNothingAndMissingClipsAreLogged) {
    auto* sound = world->CreateGameObject("Sound")->AddComponent<SoundController>();
    const uint64_t errors = engine::log::ErrorCount();
    sound->SetIsOnSoundEffect(false);
    sound->PlaySound("NoSuchClip");
    EXPECT_EQ(engine::log::ErrorCount(), errors);
    sound->SetIsOnSoundEffect(true);
    sound->PlaySound("NoSuchClip");
    EXPECT_EQ(engine::log::RecentErrors().back(), "error key sound NoSuchClip");
    // The default of 9 differs from both switch values, so reading 1 proves that the setting was
    // stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOnSFX", 9), 1);
}

TEST_F(AdsAndSoundTest, MusicOffKeepsTheClipAndOnResumesIt) {
    engine::Resources::Register<engine::AudioClip>("Sounds/ID_20", [] {
        return engine::AudioClip::FromSamples("Sounds/ID_20", std::vector<float>(44100 * 2, 0.1f), 2);
    });
    auto* sound = world->CreateGameObject("Sound")->AddComponent<SoundController>();
    sound->SetIsOnMusic(false);
    sound->PlayMusic(SoundIDEnum::ID_20, true, 0.3f);
    EXPECT_NE(sound->audioSource->clip, nullptr);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    sound->SetIsOnMusic(true);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    engine::Resources::Clear();
}

}  // namespace
