/*
 * Turns the command line into Options and makes the data folder ready for use. ParseOptions either
 * returns the options or prints a message and sets the exit code the process should end with.
 * PrepareDataDir then settles the folder, replacing an empty path with the per-user one, and
 * reports failure as text instead of printing it.
 */
#include "app/Options.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace app {
namespace {

// The whole text must match, so 540x960 passes and 540x960px does not. At most five digits per
// side keeps stoi within range. A size such as 100x960 fits the pattern but fails the limits,
// after both outputs were written, so they count only when this returns true.
bool ParseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return width >= 160 && height >= 160 && width <= 8192 && height <= 8192;
}

}  // namespace

// An empty result means the process should end with exitCode, which is left untouched on success.
std::optional<Options> ParseOptions(int argc, char** argv, bool playtest, int& exitCode) {
    Options options;
    CLI::App cli{playtest ? "Plays Sunvale from a script of commands, without a display."
                          : "Sunvale: run an inn of animal and monster guests."};
    std::string size;
    cli.add_option("--data-dir", options.dataDir, "Folder for the save and the event logs");
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT (default 540x960)");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--quality", options.quality, "Graphics quality 0..2 (default: chosen from the device)")
        ->check(CLI::Range(0, 2));
    cli.add_option("--scene", options.scene, "First scene (default Loading)");
    // Registered for the playtest only, so the game itself rejects these as unknown arguments.
    if (playtest) {
        cli.add_option("--now", options.now, "Local time the wall clock starts at (YYYY-MM-DDTHH:MM:SS)");
        cli.add_option("--gallery", options.gallery,
                       "Write contact sheets of every model and widget to this folder");
        cli.add_option("--save", options.save,
                       "Start from this save: a JSON object of stored keys and values, written into the "
                       "store before the game starts")
            ->check(CLI::ExistingFile);
        cli.add_option("script", options.script, "Commands file (standard input when absent)");
    }
    try {
        // The library reports a request for help as an exception derived from ParseError, so its
        // handler must come first or help would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        exitCode = 2;
        return std::nullopt;
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "%s: --size wants WIDTHxHEIGHT between 160 and 8192, not '%s'\n", argv[0],
                     size.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

bool PrepareDataDir(std::string& dataDir, std::string& error) {
    if (dataDir.empty()) {
        char* path = SDL_GetPrefPath("Sunvale", "Sunvale");
        if (!path) {
            error = std::string("no per-user data folder: ") + SDL_GetError();
            return false;
        }
        // The path is copied before SDL's buffer is freed.
        dataDir = path;
        SDL_free(path);
    }
    std::error_code code;
    // This call also returns false for a folder that already exists, so the directory test below
    // decides and the code only supplies the reason.
    std::filesystem::create_directories(dataDir, code);
    if (!std::filesystem::is_directory(dataDir)) {
        error = "data folder " + dataDir + " cannot be made: " + code.message();
        return false;
    }
    // Really writing a file also catches a read-only or full disk, which permission bits would not
    // show.
    const std::string probe = (std::filesystem::path(dataDir) / ".write-test").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, "ok", 2) != 2) {
        if (fd >= 0) ::close(fd);
        error = "data folder " + dataDir + " is not writable";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace app
