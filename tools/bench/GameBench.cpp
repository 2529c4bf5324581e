// One frame of the real game scene with the whole inn bought (every area, room, side room
// and staff level), from the save the self-running scenario starts from. Guests, staff,
// cars and the ice-cream line have a minute of game time to fill the inn before timing.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/LoadingPresenter.h"
#include "core/ui/PopupUI.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "player/controller/MainCharactersStateManager.h"
#include "sidegames/zombies/ZombieZoneActivator.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kWarmUpSeconds = 60;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread's processor time: unlike the wall clock, it does not grow while a busy
// machine runs other work.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Mean, 99th percentile and worst of `samples` (sorted here) as counters named after `kind`.
void ReportSpread(benchmark::State& state, std::vector<double>& samples, const std::string& kind) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double ms : samples) sum += ms;
    state.counters["mean" + kind] = sum / static_cast<double>(samples.size());
    state.counters["p99" + kind] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["max" + kind] = samples.back();
}

std::unique_ptr<app::GameHost> StartGame(const std::string& name, bool fullInn, int quality = -1) {
    app::Options options;
    options.dataDir = (std::filesystem::temp_directory_path() / ("sunvale-bench-" + name)).string();
    std::filesystem::remove_all(options.dataDir);
    if (fullInn) options.save = SUNVALE_FULL_INN_SAVE;
    options.quality = quality;
    options.now = "2026-12-29T09:00:00";
    auto host = std::make_unique<app::GameHost>(options, true);
    std::string error;
    if (!host->Start(fullInn ? "Prototype" : options.scene, error)) return nullptr;
    return host;
}

std::unique_ptr<app::GameHost> StartFullInn(const std::string& name, int quality = -1) {
    return StartGame(name, true, quality);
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
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        host->Frame(kFrameSeconds);
        cpu.push_back(ThreadCpuMilliseconds() - cpuStart);
        wall.push_back(MillisecondsSince(start));
    }
    state.counters["objects"] = static_cast<double>(host->world().LiveGameObjectCount());
    if (const auto* physics = host->world().GetService<engine::PhysicsWorld>()) {
        const engine::PhysicsWorld::Stats counts = physics->stats();
        state.counters["bodies"] = static_cast<double>(counts.bodies);
        state.counters["contacts"] = static_cast<double>(counts.contacts);
        state.counters["pairs"] = static_cast<double>(counts.broadphasePairs);
    }
    // The slow frames matter as much as the mean: a hitch is what a player sees.
    ReportSpread(state, wall, "Ms");
    ReportSpread(state, cpu, "CpuMs");
}

// At each quality level, 0 to 2 (the game's --quality).
void BM_FullInnFrameDrawn(benchmark::State& state) {
    std::string error;
    auto device = engine::GraphicsDevice::CreateHeadless(540, 960, &error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<app::GameHost> host = StartFullInn("drawn", static_cast<int>(state.range(0)));
    if (!host) {
        state.SkipWithError("the game did not start");
        return;
    }
    WarmUp(*host);  // without drawing: the minute of filling up is not what is timed
    engine::Renderer& renderer = host->AttachRenderer(*device);
    // The software renderer draws on threads of its own: the process's time counts them.
    timespec cpuStart{}, cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    for (auto _ : state) {
        host->Frame(kFrameSeconds);
        device->Finish();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    const double cpuMs = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 +
                         static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-6;
    state.counters["processCpuMs"] = cpuMs / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["shadowCalls"] = renderer.stats().shadowDrawCalls;
    state.counters["canvasCalls"] = renderer.stats().canvasDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    state.counters["mergedParts"] = renderer.stats().mergedParts;
    state.counters["staticBatches"] = renderer.stats().staticBatches;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Every dialog template opened once, for the first time, over the drawn full inn: the cost
// of the call and of the frame that shows it, above a plain frame. Reports the worst.
void BM_FullInnDialogFirstOpening(benchmark::State& state) {
    std::string error;
    auto device = engine::GraphicsDevice::CreateHeadless(540, 960, &error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<app::GameHost> host = StartFullInn("dialogs");
    if (!host) {
        state.SkipWithError("the game did not start");
        return;
    }
    WarmUp(*host);
    engine::Renderer& renderer = host->AttachRenderer(*device);
    // The wall clock of a drawn frame, and this thread's processor time in `cpu`: unlike
    // the wall clock, it hardly grows while a busy machine runs other work.
    auto drawnFrame = [&](double* cpu = nullptr) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        host->Frame(kFrameSeconds);
        device->Finish();
        if (cpu) *cpu = ThreadCpuMilliseconds() - cpuStart;
        return MillisecondsSince(start);
    };
    constexpr int kPlainFrames = 30;
    std::vector<double> plain, plainCpu;
    plain.reserve(kPlainFrames);
    plainCpu.reserve(kPlainFrames);
    for (int i = 0; i < kPlainFrames; ++i) plain.push_back(drawnFrame(&plainCpu.emplace_back()));
    std::sort(plain.begin(), plain.end());
    std::sort(plainCpu.begin(), plainCpu.end());
    const double plainFrame = plain[plain.size() / 2];
    const double plainFrameCpu = plainCpu[plainCpu.size() / 2];

    const std::string folder = std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/";
    const std::string suffix = ".blueprint";
    std::vector<std::string> classes;
    for (const std::string& path : engine::BlueprintLibrary::Paths())
        if (path.starts_with(folder) && path.ends_with(suffix))
            classes.push_back(path.substr(folder.size(), path.size() - folder.size() - suffix.size()));
    std::sort(classes.begin(), classes.end());

    struct Opening {
        double cost, call, frame, cpu;
        std::string popupClass;
    };
    std::vector<Opening> openings;
    for (auto _ : state) {
        auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance();
        if (!popups) {
            state.SkipWithError("no popup manager");
            return;
        }
        for (const std::string& popupClass : classes) {
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            const auto* popup = popups->ShowPopupOfClass(popupClass, {}, true, true);
            const double call = MillisecondsSince(start);
            const double callCpu = ThreadCpuMilliseconds() - cpuStart;
            double frameCpu = 0;
            const double frame = drawnFrame(&frameCpu);
            if (!popup) continue;
            openings.push_back({call + std::max(0.0, frame - plainFrame), call, frame,
                                callCpu + std::max(0.0, frameCpu - plainFrameCpu), popupClass});
            // A second of hiding, undrawn: what it costs is not what is measured.
            popups->HideAllPopup();
            renderer.SetEnabled(false);
            for (int i = 0; i < 60; ++i) host->Frame(kFrameSeconds);
            renderer.SetEnabled(true);
        }
    }
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.cost > b.cost; });
    state.counters["dialogs"] = static_cast<double>(openings.size());
    state.counters["worstMs"] = openings.empty() ? 0 : openings.front().cost;
    state.counters["plainFrameMs"] = plainFrame;
    // The same costs in this thread's processor time (the renderer's threads not counted).
    double worstCpu = 0;
    for (const Opening& opening : openings) worstCpu = std::max(worstCpu, opening.cpu);
    state.counters["worstCpuMs"] = worstCpu;
    state.counters["plainFrameCpuMs"] = plainFrameCpu;
    // The three slowest, each with the call's and its frame's milliseconds.
    std::string label;
    for (size_t i = 0; i < std::min<size_t>(3, openings.size()); ++i)
        label += fmt::format("{}{} {:.0f} ({:.0f} + {:.0f})", i ? ", " : "", openings[i].popupClass,
                             openings[i].cost, openings[i].call, openings[i].frame);
    state.SetLabel(label);
}

// Seconds since this process started, from the kernel's record of it.
double ProcessAgeSeconds() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Fields from the third on; the start time is the twenty-second.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A new game from the start to the first drawn frame of the loading screen, as the game
// opens it (a device, the game's services, the loading scene). `fromProcessStart` is the
// age of this process then: run it alone (--benchmark_filter=LoadingScreen) for a figure
// from a cold start; later iterations reuse what the first registered.
void BM_LoadingScreenFirstFrame(benchmark::State& state) {
    double fromProcessStart = -1;
    for (auto _ : state) {
        std::string error;
        auto device = engine::GraphicsDevice::CreateHeadless(540, 960, &error);
        if (!device) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::unique_ptr<app::GameHost> host = StartGame("loading", false);
        if (!host) {
            state.SkipWithError("the game did not start");
            return;
        }
        engine::Renderer& renderer = host->AttachRenderer(*device);
        for (int frame = 0; frame < 60; ++frame) {
            host->Frame(kFrameSeconds);
            device->Finish();
            if (host->world().FindObjectOfType<LoadingPresenter>() && renderer.stats().canvasDrawCalls > 0)
                break;
        }
        if (fromProcessStart < 0) fromProcessStart = ProcessAgeSeconds();
        state.PauseTiming();
        host.reset();
        device.reset();
        state.ResumeTiming();
    }
    state.counters["fromProcessStartS"] = fromProcessStart;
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
BENCHMARK(BM_FullInnFrameDrawn)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FullInnDialogFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingScreenFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
