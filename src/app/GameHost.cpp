/*
 * Owns one running game: its world, its store and, when handed over, its graphics device. The
 * constructor makes the world with its first services; Start then opens the store, layers the
 * settings, adds the remaining services and asks for the first scene, after which Frame drives
 * everything. Restart tears this down and goes through the same steps again with the remembered
 * options, scene and device. The clock, input and renderer pointers point at objects the world
 * owns, so they are valid only as long as that world.
 */
#include "app/GameHost.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "app/PlayerStateFields.h"
#include "app/SceneryStateFields.h"
#include "content/Content.h"
#include "core/data/DataConfigLoader.h"

#include "engine/animation/AnimationService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraService.h"
#include "engine/device/Platform.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/particles/ParticleService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

// The program's default settings, under the assets folder.
constexpr const char* kDefaultSettings = "Settings/defaults.cfg";

}  // namespace

GameHost::GameHost(const Options& options, bool simulatedClock) : options_(options) {
    // This start time matters only with a simulated clock; MakeWorld ignores it otherwise.
    double start = engine::SystemWallClock().LocalSeconds();
    if (!options.now.empty()) engine::WallClock::ParseIso(options.now, start);
    MakeWorld(simulatedClock, start);
}

void GameHost::MakeWorld(bool simulatedClock, double clockStart) {
    const Options& options = options_;
    engine::WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    // Null tells Frame and Restart that the clock is real; it also drops the pointer into a world
    // that Restart has just destroyed.
    clock_ = nullptr;
    if (simulatedClock) {
        auto clock = std::make_unique<engine::ManualWallClock>(clockStart);
        // The raw pointer is taken before the move, since the world owns the clock afterwards.
        clock_ = clock.get();
        worldOptions.clock = std::move(clock);
    }
    world_ = std::make_unique<engine::World>(std::move(worldOptions));
    input_ = &world_->AddService<engine::Input>();
    world_->AddService<engine::EventSystem>();
    world_->AddService<engine::TweenService>();
    world_->AddService<engine::CameraService>();
    input_->SetScreenSize(options.width, options.height);
    engine::Camera::SetScreenSize({options.width, options.height});
}

// The order matters: the world goes first, while its device and store still exist for its
// shutdown, and PlayerPrefs lets go of the store before the store is freed.
GameHost::~GameHost() {
    world_.reset();
    ownDevice_.reset();
    engine::PlayerPrefs::Install(nullptr);
    store_.reset();
}

bool GameHost::Restart(std::string& error, double awaySeconds) {
    const bool simulated = clock_ != nullptr;
    // Read now, because the clock dies with the world. A clock at 1000 with 3600 seconds away
    // restarts at 4600; a negative absence counts as 0, and a real clock ignores it.
    double now = simulated ? clock_->LocalSeconds() : 0;
    engine::GraphicsDevice* device = device_;
    // Cleared so that AttachRenderer builds a renderer in the new world instead of returning the
    // destroyed one. An owned device is not released here, so it can be attached again.
    renderer_ = nullptr;
    device_ = nullptr;
    world_.reset();
    engine::PlayerPrefs::Install(nullptr);
    store_.reset();
    if (simulated) now += std::max(awaySeconds, 0.0);  // the world's quit has stored its exit time
    MakeWorld(simulated, now);
    if (device) AttachRenderer(*device);
    return Start(firstScene_, error);
}

bool GameHost::ApplySaveFile(std::string& error) {
    // Applied once per host: a Restart must keep the progress made since, not overwrite it with
    // the file again.
    if (options_.save.empty() || saveApplied_) return true;
    saveApplied_ = true;
    std::ifstream file(options_.save);
    // With exceptions off, a missing or malformed file yields a discarded value, which fails the
    // object test below.
    nlohmann::json keys = nlohmann::json::parse(file, nullptr, false);
    if (!keys.is_object()) {
        error = "the save file " + options_.save + " is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : keys.items()) {
        bool stored = false;
        // Integers are tested first because is_number accepts them too: 7 is stored as an int, 7.5
        // as a float, and true as the text "true".
        if (value.is_number_integer())
            stored = store_->SetInt(key, value.get<int>());
        else if (value.is_number())
            stored = store_->SetFloat(key, value.get<float>());
        else if (value.is_string())
            stored = store_->SetString(key, value.get<std::string>());
        // A record given as JSON is stored as its text, the way the game stores it.
        else
            stored = store_->SetString(key, value.dump());
        if (!stored) {
            error = "cannot store " + key + " from " + options_.save;
            return false;
        }
    }
    return true;
}

// Expects a fresh world from MakeWorld. The store must be installed before the save file is
// applied.
bool GameHost::Start(const std::string& firstScene, std::string& error) {
    firstScene_ = firstScene;
    engine::Assets::SetBuildRoot(SUNVALE_ASSET_DIR);
    if (engine::Assets::Root().empty()) {
        error = "the game's assets folder is missing";
        return false;
    }
    store_ = engine::KeyValueStore::Open(options_.dataDir, &error);
    if (!store_) return false;
    engine::PlayerPrefs::Install(store_.get());
    if (!ApplySaveFile(error)) return false;
    engine::Settings settings;
    {
        // Shipped values go in as defaults, so the player's own file, loaded next, can override
        // them key by key.
        engine::Settings shipped;
        shipped.LoadFile(engine::Assets::FullPath(kDefaultSettings));
        for (const std::string& key : shipped.KeysWithPrefix("")) settings.SetDefault(key, shipped.Get(key));
    }
    settings.LoadFile(std::filesystem::path(options_.dataDir) / engine::Settings::kFileName);
    world_->AddService<engine::Platform>(settings, engine::Platform::Desktop(settings, options_.dataDir));
    world_->AddService<engine::PhysicsWorld>();
    world_->AddService<engine::NavigationWorld>(engine::NavMeshSettings{});
    world_->AddService<engine::AudioService>();
    world_->AddService<engine::AnimationService>();
    world_->AddService<engine::ParticleService>();
    world_->AddService<engine::CanvasSystem>();
    engine::QualitySettings::SetOverride(options_.quality);  // none unless --quality is given
    static bool contentRegistered = false;                   // templates and scenes outlive a restart
    if (!contentRegistered) content::RegisterAll();
    contentRegistered = true;
    RegisterPlayerStateFields();
    RegisterSceneryStateFields();
    // Checked only after the content is registered, as that is what makes scene names known.
    if (!engine::SceneManager::IsRegistered(firstScene)) {
        error = "no scene named " + firstScene;
        return false;
    }
    world_->scenes().LoadSceneAsync(firstScene);
    return true;
}

engine::Renderer& GameHost::AttachRenderer(std::unique_ptr<engine::GraphicsDevice> device) {
    ownDevice_ = std::move(device);
    return AttachRenderer(*ownDevice_);
}

// The caller keeps this device, which must outlive the world drawing with it. A repeat call in the
// same world returns the existing renderer.
engine::Renderer& GameHost::AttachRenderer(engine::GraphicsDevice& device) {
    if (!renderer_) renderer_ = &world_->AddService<engine::Renderer>(device);
    device_ = &device;
    return *renderer_;
}

void GameHost::Frame(double realSeconds) {
    // The simulated clock moves first, so the world's frame already sees the new time.
    if (clock_) clock_->Advance(realSeconds);
    world_->Frame(realSeconds);
    // Only the first failure is recorded; later frames leave the message alone.
    if (fatal_.empty() && DataConfigLoader::LoadFailed())
        fatal_ = "the game's tables do not load: " + DataConfigLoader::LoadError();
}

}  // namespace app
