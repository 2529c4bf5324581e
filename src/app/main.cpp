// sunvale: the game in a portrait window, driven by touch, mouse or keys.

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

// Exits with 0 after a closed window or a stop signal, 2 when the data folder, the scene or a
// frame fails, and 3 when there is no window.
int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Options> options = app::ParseOptions(argc, argv, false, exitCode);
    if (!options) return exitCode;
    std::string error;
    if (!app::PrepareDataDir(options->dataDir, error)) {
        std::fprintf(stderr, "sunvale: %s\n", error.c_str());
        return 2;
    }
    // Installed before the slow start, so a signal during it is remembered and ends the loop at
    // the first pump.
    app::InstallStopSignals();
    std::unique_ptr<app::Window> window = app::Window::Create(*options, error);
    if (!window) {
        std::fprintf(stderr, "sunvale: %s\n", error.c_str());
        return 3;
    }
    // Declared after the window, so it is destroyed first, while the device attached below still
    // exists.
    app::GameHost host(*options, false);
    if (!host.Start(options->scene, error)) {
        std::fprintf(stderr, "sunvale: %s\n", error.c_str());
        return 2;
    }
    host.AttachRenderer(window->device());

    // Xvfb and some drivers have no vsync: cap the frame rate ourselves.
    using Clock = std::chrono::steady_clock;
    // Integer division gives 16666 microseconds.
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    auto last = Clock::now();
    while (window->PumpEvents(host.input())) {
        const auto now = Clock::now();
        // Measured from frame start to frame start, so the sleep is included. A slow frame just
        // skips its sleep and the next one receives the longer time.
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        host.Frame(seconds);
        if (!host.FatalError().empty()) {
            std::fprintf(stderr, "sunvale: %s\n", host.FatalError().c_str());
            return 2;
        }
        const auto spent = Clock::now() - now;
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
    return 0;
}
