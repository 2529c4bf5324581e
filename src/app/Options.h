#pragma once
// Command-line options of the game and the playtest tool, and the data folder they use.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;  // SDL's per-user folder when not given
    int width = 540;      // window or frame size in pixels
    int height = 960;
    uint64_t seed = 1;
    int quality = -1;               // 0..2, or -1 to choose from the device
    std::string scene = "Loading";  // the first scene; test scenes are started by name
    // Playtest only.
    std::string now;      // ISO local time the wall clock starts at
    std::string script;   // commands file; standard input when empty
    std::string gallery;  // folder for the contact sheets
    std::string save;     // JSON object of stored keys written into a new store at start
};

// Parses the options. On bad input or --help, prints one line (or the help) and returns
// nothing with `exitCode` set.
std::optional<Options> ParseOptions(int argc, char** argv, bool playtest, int& exitCode);

// Creates the data folder if needed and checks that it can be written; on failure
// returns false with a one-line reason.
bool PrepareDataDir(std::string& dataDir, std::string& error);

}  // namespace app
