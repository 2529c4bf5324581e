// One frame of the real game scene with the whole inn bought (every area, room, side room
// and staff level), from the save the self-running scenario starts from. Guests, staff,
// cars and the ice-cream line have a minute of game time to fill the inn before timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameHost.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "player/controller/MainCharactersStateManager.h"
#include "sidegames/zombies/ZombieZoneActivator.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kWarmUpSeconds = 60;

std::unique_ptr<app::GameHost> StartFullInn(const std::string& name) {
    app::Options options;
    options.dataDir = (std::filesystem::temp_directory_path() / ("sunvale-bench-" + name)).string();
    std::filesystem::remove_all(options.dataDir);
    options.save = SUNVALE_FULL_INN_SAVE;
    options.now = "2026-12-29T09:00:00";
    auto host = std::make_unique<app::GameHost>(options, true);
    std::string error;
    if (!host->Start("Prototype", error)) return nullptr;
    return host;
}

void WarmUp(app::GameHost& host) {
    for (double t = 0; t < kWarmUpSeconds; t += kFrameSeconds) host.Frame(kFrameSeconds);
}

void BM_FullInnFrameWithoutDrawing(benchmark::State& state) {
    std::unique_ptr<app::GameHost> host = StartFullInn("undrawn");
    if (!host) {
        state.SkipWithError("the game did not start");
        return;
    }
    WarmUp(*host);
    for (auto _ : state) host->Frame(kFrameSeconds);
    state.counters["objects"] = static_cast<double>(host->world().LiveGameObjectCount());
}

void BM_FullInnFrameDrawn(benchmark::State& state) {
    std::string error;
    auto device = engine::GraphicsDevice::CreateHeadless(540, 960, &error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<app::GameHost> host = StartFullInn("drawn");
    if (!host) {
        state.SkipWithError("the game did not start");
        return;
    }
    WarmUp(*host);  // without drawing: the minute of filling up is not what is timed
    engine::Renderer& renderer = host->AttachRenderer(*device);
    for (auto _ : state) {
        host->Frame(kFrameSeconds);
        device->Finish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["shadowCalls"] = renderer.stats().shadowDrawCalls;
    state.counters["canvasCalls"] = renderer.stats().canvasDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

// The same frame with the player at the back of the inn, out of reach of the zombie zones
// beyond the fence: with the zones as placed (0) and with them taken out (1), so that the
// difference is what zones out of sight cost.
void BM_ZombieZonesOutOfSight(benchmark::State& state) {
    std::unique_ptr<app::GameHost> host = StartFullInn("zones-" + std::to_string(state.range(0)));
    if (!host) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::World& world = host->world();
    if (auto* player = world.FindObjectOfType<MainCharactersStateManager>())
        player->transform().SetPosition({-8, 0, 20});
    if (state.range(0) == 1) {
        std::vector<engine::GameObject*> zones;
        for (auto* zone : world.FindObjectsOfType<ZombieZoneController>(true))
            zones.push_back(&zone->transform().parent()->gameObject());
        for (auto* post : world.FindObjectsOfType<ZombieZoneActivator>(true))
            zones.push_back(&post->transform().parent()->gameObject());
        for (engine::GameObject* zone : zones) world.Destroy(zone);
    }
    WarmUp(*host);
    for (auto _ : state) host->Frame(kFrameSeconds);
    state.counters["objects"] = static_cast<double>(world.LiveGameObjectCount());
}

BENCHMARK(BM_ZombieZonesOutOfSight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FullInnFrameWithoutDrawing)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FullInnFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
