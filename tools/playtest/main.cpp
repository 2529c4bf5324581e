// sunvale-playtest: the game without a display, driven by a script of commands.
#include <fstream>
#include <iostream>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Playtest.h"
#include "content/Content.h"
#include "content/Gallery.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Options> options = app::ParseOptions(argc, argv, true, exitCode);
    // The parser has put the status to end with in `exitCode`.
    if (!options) return exitCode;
    std::string error;
    if (!app::PrepareDataDir(options->dataDir, error)) {
        std::fprintf(stderr, "sunvale-playtest: %s\n", error.c_str());
        return 2;
    }
    // This mode returns before a host is made, and ends with status 1 when no sheet was written.
    if (!options->gallery.empty()) {
        // Contact sheets need no game running, only the content and a way to draw.
        engine::Assets::SetBuildRoot(SUNVALE_ASSET_DIR);
        content::RegisterAll();
        const std::vector<std::string> written = content::WriteGallery(options->gallery);
        for (const std::string& path : written) std::printf("%s\n", path.c_str());
        return written.empty() ? 1 : 0;
    }
    // Declared outside the `if` because RunScript reads from it at the end. Opening it before the
    // host starts lets a wrong path end the run without starting the game.
    std::ifstream file;
    if (!options->script.empty()) {
        file.open(options->script);
        if (!file) {
            std::fprintf(stderr, "sunvale-playtest: cannot read %s\n", options->script.c_str());
            return 2;
        }
    }
    app::GameHost host(*options, true);
    if (!host.Start(options->scene, error)) {
        std::fprintf(stderr, "sunvale-playtest: %s\n", error.c_str());
        return 2;
    }
    // Made after `host`, so it is destroyed first and does not outlive the host it was given.
    // Without a script path the commands come from standard input.
    app::Playtest playtest(host);
    return playtest.RunScript(options->script.empty() ? std::cin : file, std::cout);
}
