#pragma once
// Assets by path, made on first use and then shared: textures, sprites, audio clips,
// meshes and texts. Code registers generated assets with a typed provider (content builds
// icons, sound recipes and meshes this way); a path with no provider falls back to a file
// under the asset folder: "<path>.png" for textures and sprites, "<path>.wav" for clips,
// the path itself or "<path>.txt" / ".json" / ".csv" for texts. A sprite with no provider of
// its own covers the whole texture of its path.
//
// A missing asset gives null and is logged once per path. Resets of the world empty the
// cache (providers stay), so a second game in the process makes its assets afresh.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
  public:
    template <typename T>
    using Provider = std::function<std::shared_ptr<T>()>;

    // Replaces an earlier provider of the same type and path, and drops what it made.
    template <typename T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the path is moved into the registry
    static void Register(std::string path, Provider<T> provider) {
        RegisterAny(typeid(T), std::move(path),
                    [provider = std::move(provider)]() -> std::shared_ptr<void> { return provider(); });
    }
    // The asset, made or read on the first call; null (logged once per path) when missing.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, true));
    }
    // As Load, without the log: for code that tries a path and has a fallback.
    template <typename T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, false));
    }
    template <typename T>
    static bool IsRegistered(std::string_view path) {
        return IsRegisteredAny(typeid(T), path);
    }

    // Forgets what was made and read; providers stay.
    static void ClearCache();
    // Forgets providers too.
    static void Clear();

  private:
    static void RegisterAny(std::type_index type, std::string path,
                            std::function<std::shared_ptr<void>()> make);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path, bool logMissing);
    static bool IsRegisteredAny(std::type_index type, std::string_view path);
};

}  // namespace engine
