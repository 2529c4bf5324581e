#pragma once
// The folder of the game's assets and plain reads from it. The folder is found from any
// working directory: the SUNVALE_ASSETS environment variable when set, else the folder that
// the program was built with (SetBuildRoot, given the compile-time SUNVALE_ASSET_DIR), else
// an "assets" folder beside the executable or above it. Asset paths are relative, with
// forward slashes ("Texts/English.json"); a path that would leave the folder is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
  public:
    static constexpr const char* kRootVariable = "SUNVALE_ASSETS";

    // Programs call this with their SUNVALE_ASSET_DIR; a folder that no longer exists is
    // skipped, so an installed program still finds the folder beside it.
    static void SetBuildRoot(std::filesystem::path folder);
    // The asset folder; empty (logged once) when none is found.
    static const std::filesystem::path& Root();
    // Looks for the folder again, e.g. after the environment changed.
    static void ResetRoot();

    // The file of an asset path; empty when the path is unsafe or there is no root.
    static std::filesystem::path FullPath(std::string_view path);
    static bool Exists(std::string_view path);
    // The whole file, bytes as they are; nothing when it is missing or unreadable.
    static std::optional<std::string> ReadText(std::string_view path);
};

}  // namespace engine
