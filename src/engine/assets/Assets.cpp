/*
 * Finds the asset folder once and turns asset paths into files under it. Exists and ReadText both
 * go through FullPath, which checks the path with IsSafe and asks Root for the folder; Root runs
 * FindRoot on first use and keeps the answer. SetBuildRoot and ResetRoot drop that answer, so the
 * next request searches again.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// How far above the executable to look: build/<preset>/bin is three levels below the
// source tree that holds the assets.
constexpr int kParentsToSearch = 4;

fs::path buildRoot;
// Unset means not searched yet. A failed search is kept as an empty path, so neither the search
// nor its error is repeated until a reset.
std::optional<fs::path> root;

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

fs::path BesideExecutable() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    fs::path folder = executable.parent_path();
    if (IsFolder(folder / "../share/sunvale/assets"))
        return fs::weakly_canonical(folder / "../share/sunvale/assets", ec);
    // Level 0 is the executable's own folder, so up to five folders are tried. For
    // /work/build/debug/bin/game the search goes bin, debug, build, work and finds /work/assets at
    // level 3.
    for (int level = 0; level <= kParentsToSearch && !folder.empty(); ++level) {
        if (IsFolder(folder / "assets")) return folder / "assets";
        // The parent of the filesystem root is the root itself, so the climb ends here.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

fs::path FindRoot() {
    if (const char* variable = std::getenv(Assets::kRootVariable); variable && *variable) {
        if (IsFolder(variable)) return variable;
        log::Error("{} names {}, which is not a folder", Assets::kRootVariable, variable);
    }
    if (IsFolder(buildRoot)) return buildRoot;
    if (fs::path beside = BesideExecutable(); !beside.empty()) return beside;
    log::Error("No asset folder found: set {} or put an \"assets\" folder beside the program",
               Assets::kRootVariable);
    return {};
}

// Relative, forward slashes, and no part that climbs out of the folder.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it would
    // stay inside.
    for (const fs::path& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

void Assets::SetBuildRoot(fs::path folder) {
    buildRoot = std::move(folder);
    root.reset();
}

const fs::path& Assets::Root() {
    if (!root) root = FindRoot();
    return *root;
}

void Assets::ResetRoot() {
    root.reset();
}

fs::path Assets::FullPath(std::string_view path) {
    if (!IsSafe(path)) {
        log::Error("Refused the asset path \"{}\": it must stay inside the asset folder", path);
        return {};
    }
    const fs::path& folder = Root();
    // Joining onto an empty root would give a path relative to the working directory.
    return folder.empty() ? fs::path() : folder / fs::path(path);
}

bool Assets::Exists(std::string_view path) {
    const fs::path file = FullPath(path);
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const fs::path file = FullPath(path);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace engine
