/*
 * Tests audio playback without a sound card by choosing SDL's drivers through environment
 * variables. With the disk driver the mixed output goes to a file, which is read back and measured
 * for length and silence. The other tests use the dummy driver and ask the service and its sources
 * about their voices. Clips play in real time, not in frame time, so tests that wait for an end
 * must sleep, and then run a frame to let the world notice.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

using namespace engine;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr double kToneSeconds = 0.2;

// Builds a 440 Hz sine of the given length; the frame count is cut down to a whole number. An
// amplitude of 0.5 leaves headroom below clipping.
AudioClipPtr Tone(double seconds, float amplitude = 0.5f) {
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kDefaultSampleRate);
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = amplitude * std::sin(2 * 3.14159265f * 440.0f * i / AudioClip::kDefaultSampleRate);
    return AudioClip::FromSamples("tone", std::move(samples));
}

// Runs frames until the source has stopped on its own, or a deadline passes.
void FramesWhilePlaying(World& world, const AudioSource& source) {
    // The deadline keeps a clip that never ends from hanging the test run; the caller then sees
    // the source still playing and fails.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        world.Frame(1.0 / 60);
        // Playback goes on by itself while this thread sleeps; frames alone would rush past
        // without the clip getting any further.
        std::this_thread::sleep_for(10ms);
    }
}

// Sets an environment variable for the length of a scope. The destructor unsets it and does not
// bring back an earlier value. Only the pointer to the name is kept, so the name has to outlive
// the object, as a string literal does.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
    ~ScopedEnv() { unsetenv(name_); }

  private:
    const char* name_;
};

struct Capture {
    // Also becomes the name of the generated test, so it may hold only letters, digits and
    // underscores.
    const char* name;
    float pitch;
    bool mute;
    float x;              // the source's position; the listener is at the origin
    double framesFactor;  // sounding frames in the output, per frame of the clip
    // Asks for exact zeros on the right side, not just a low level.
    bool rightSilent;
};

class AudioCaptureTest : public ::testing::TestWithParam<Capture> {};

TEST_P(AudioCaptureTest, PlayedClipReachesTheMix) {
    const Capture& c = GetParam();
    // The process id keeps test processes that run at the same time from writing to one file.
    const fs::path file = fs::temp_directory_path() / ("sunvale-audio-" + std::to_string(getpid()) + ".raw");
    bool sawPlaying = false;
    {
        // SDL reads these variables when audio is opened, so they come before the service. Being
        // declared before the world, they are also destroyed after it. The inner block ends the
        // world before the file is read.
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
        World world;
        AudioService& audio = world.AddService<AudioService>();
        ASSERT_EQ(audio.driver(), "disk");
        world.CreateGameObject("ears")->AddComponent<AudioListener>();
        GameObject* speaker = world.CreateGameObject("speaker");
        speaker->transform().SetPosition({c.x, 0, 0});
        auto* source = speaker->AddComponent<AudioSource>();
        source->clip = Tone(kToneSeconds);
        source->pitch = c.pitch;
        source->mute = c.mute;
        // A source at the origin plays as plain stereo; only the one placed to the side is
        // spatialised.
        source->spatialBlend = c.x != 0 ? 1.0f : 0.0f;
        source->Play();
        sawPlaying = source->isPlaying();
        FramesWhilePlaying(world, *source);
        EXPECT_FALSE(source->isPlaying()) << "the clip ends by itself";
        // Leaves time for the last of the sound to reach the file after the source has stopped.
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(sawPlaying) << "a muted clip plays on silently";

    std::ifstream in(file, std::ios::binary);
    // The file has no header: it is a bare run of 16-bit samples, left and right in turn.
    std::vector<int16_t> mix(fs::file_size(file) / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(mix.data()), static_cast<std::streamsize>(mix.size() * sizeof(int16_t)));
    fs::remove(file);
    size_t sounding = 0;
    int rightPeak = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        // Counts a frame when either side exceeds 100 of 32767. A sine is briefly quieter than
        // that at each zero crossing: with a peak near 16383 this loses about 0.4 percent of the
        // frames, well within the 3 percent allowed below.
        sounding += std::abs(mix[i]) > 100 || std::abs(mix[i + 1]) > 100;
        rightPeak = std::max(rightPeak, std::abs(static_cast<int>(mix[i + 1])));
    }
    // For the octave case this is 0.5 * 0.2 = 0.1 s worth of output frames. For the muted case it
    // is 0, which leaves a tolerance of a single frame.
    const double expected = c.framesFactor * kToneSeconds * AudioService::kOutputRate;
    EXPECT_NEAR(static_cast<double>(sounding), expected, 0.03 * expected + 1);
    if (c.rightSilent) {
        EXPECT_EQ(rightPeak, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Captures, AudioCaptureTest,
                         ::testing::Values(Capture{"Plain", 1, false, 0, 1.0, false},
                                           Capture{"OctaveUpIsHalfAsLong", 2, false, 0, 0.5, false},
                                           Capture{"Muted", 1, true, 0, 0.0, true},
                                           Capture{"LeftOfTheListener", 1, false, -5, 1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioServiceTest, WithoutADeviceVoicesPlaySilentlyAndKeepTheirRules) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    World world;
    AudioService& audio = world.AddService<AudioService>();
    // An unknown driver name does not make the service fail; it falls back to the dummy driver.
    EXPECT_EQ(audio.driver(), "dummy");

    const AudioClipPtr shortClip = Tone(0.1);
    const uint64_t effect = audio.Play(shortClip, {});
    EXPECT_TRUE(audio.IsPlaying(effect));
    audio.SetPaused(effect, true);
    EXPECT_FALSE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.Exists(effect)) << "a paused voice is kept";
    audio.SetPaused(effect, false);
    // Three times the clip's 0.1 s, so it has surely run out. The frame after it lets the service
    // drop the finished voice.
    std::this_thread::sleep_for(300ms);
    world.Frame(1.0 / 60);
    EXPECT_FALSE(audio.Exists(effect)) << "the voice ended with its clip";

    const AudioClipPtr song = Tone(1.0);
    const uint64_t first = audio.Play(song, {.loop = true, .bus = AudioBus::Music});
    const uint64_t second = audio.Play(song, {.loop = true, .bus = AudioBus::Music});
    EXPECT_FALSE(audio.Exists(first)) << "one music voice at a time";
    EXPECT_TRUE(audio.IsPlaying(second));

    std::vector<uint64_t> effects;
    // The looping music holds one channel, so kChannels - 1 are left for effects. Of the kChannels
    // + 8 started here, the last kChannels - 1 remain and the earlier ones are replaced.
    for (int i = 0; i < AudioService::kChannels + 8; ++i) effects.push_back(audio.Play(song, {}));
    EXPECT_FALSE(audio.Exists(effects.front())) << "the oldest effect gave way";
    EXPECT_TRUE(audio.IsPlaying(effects.back()));
    EXPECT_TRUE(audio.IsPlaying(second)) << "effects never take the music channel";
    EXPECT_EQ(audio.VoiceCount(), AudioService::kChannels);
    // Without a clip there is no voice, and the id 0 says so.
    EXPECT_EQ(audio.Play(nullptr, {}), 0u);
}

TEST(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabled) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    World world;
    world.AddService<AudioService>();
    // The flag is set while the blueprint builds the object, so it is in place by the time the
    // source awakes. No call to Play and no frame is needed.
    Blueprint speaker{"speaker", [](GameObject& root) {
                          auto* source = root.AddComponent<AudioSource>();
                          source->clip = Tone(1.0);
                          source->playOnAwake = true;
                      }};
    GameObject* object = world.Instantiate(speaker);
    auto* source = object->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Tone(1.0), 0.5f);
    EXPECT_EQ(world.GetService<AudioService>()->VoiceCount(), 2);
    // Disabling takes effect at once, without a frame, and covers both the source's own clip and
    // the one-shot.
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(world.GetService<AudioService>()->VoiceCount(), 0) << "the one-shot stopped too";
}

TEST(AudioSourceTest, DestroyedSourceOrListenerIsForgottenMidGame) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    World world;
    AudioService& audio = world.AddService<AudioService>();
    GameObject* ears = world.CreateGameObject("ears");
    ears->AddComponent<AudioListener>();
    GameObject* speaker = world.CreateGameObject("speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = Tone(1.0);
    source->spatialBlend = 1;
    // A looping clip never ends by itself, so the voice count can reach 0 below only because the
    // source was destroyed.
    source->loop = true;
    source->Play();
    world.Frame(1.0 / 60);
    EXPECT_EQ(audio.listener(), ears->GetComponent<AudioListener>());

    world.Destroy(ears);
    world.Frame(1.0 / 60);
    // The service must let go of the destroyed listener, or it would go on placing sounds by a
    // dangling pointer.
    EXPECT_EQ(audio.listener(), nullptr);
    EXPECT_TRUE(source->isPlaying()) << "without a listener the source plays as plain stereo";
    world.Destroy(speaker);
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(audio.VoiceCount(), 0);

    GameObject* hidden = world.CreateGameObject("hidden");
    hidden->SetActive(false);
    auto* idle = hidden->AddComponent<AudioSource>();
    idle->clip = Tone(1.0);
    // Play is called directly here, so the refusal comes from the inactive object and not from a
    // skipped awake.
    idle->Play();
    EXPECT_FALSE(idle->isPlaying()) << "an inactive source plays nothing";
}

}  // namespace
