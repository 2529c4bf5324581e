/*
 * Keeps one process-wide map from asset path to blueprint, which Register fills and Find reads,
 * while Load adds only the logged error.
 */
#include "engine/scene/Blueprint.h"

#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {
std::map<std::string, Blueprint, std::less<>>& Library() {
    // Built on first use, so Register also works from static initialisers in other source files.
    static std::map<std::string, Blueprint, std::less<>> library;
    return library;
}
}  // namespace

void BlueprintLibrary::Register(const std::string& path, Blueprint blueprint) {
    Library()[path] = std::move(blueprint);
}

const Blueprint* BlueprintLibrary::Find(std::string_view path) {
    auto it = Library().find(path);
    // The pointer survives later registrations of other paths, because map nodes do not move;
    // Clear ends it.
    return it == Library().end() ? nullptr : &it->second;
}

const Blueprint* BlueprintLibrary::Load(std::string_view path) {
    const Blueprint* found = Find(path);
    if (!found) log::Error("Missing asset: {}", path);
    return found;
}

std::vector<std::string> BlueprintLibrary::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, blueprint] : Library()) paths.push_back(path);
    return paths;
}

void BlueprintLibrary::Clear() {
    Library().clear();
}

}  // namespace engine
