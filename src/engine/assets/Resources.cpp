/*
 * Makes assets on demand and shares them through one process-wide registry. The typed templates of
 * the header come down to LoadAny, which answers from the cache, else runs the provider of that
 * type and path, else reads a file through FromFile. Successes are cached; failures are not, so a
 * later call tries again. A world reset clears the cache through a hook set on the first use of
 * the registry.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <set>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Key = std::pair<std::type_index, std::string>;

// Providers and made assets are keyed by type and path, so a texture and a sprite can share a
// path. The type in the key is also what makes the templates' casts from void valid. Missing paths
// are kept without a type: after a missing texture is logged, a missing sprite of the same path is
// not.
struct Registry {
    std::map<Key, std::function<std::shared_ptr<void>()>, std::less<>> providers;
    std::map<Key, std::shared_ptr<void>, std::less<>> made;
    std::set<std::string, std::less<>> reportedMissing;
};

Registry& State() {
    static Registry registry;
    static const bool hooked = [] {
        World::AddResetHook([] { Resources::ClearCache(); });
        return true;
    }();
    (void)hooked;
    return registry;
}

const char* KindOf(std::type_index type) {
    if (type == typeid(Texture)) return "texture";
    if (type == typeid(Sprite)) return "sprite";
    if (type == typeid(AudioClip)) return "audio clip";
    if (type == typeid(Mesh)) return "mesh";
    if (type == typeid(TextAsset)) return "text";
    return "asset";
}

std::optional<std::string> ReadWithExtensions(std::string_view path,
                                              std::initializer_list<const char*> extensions) {
    // The order sets the precedence, and the first file that exists decides, even if reading it
    // then fails. For textures "Icons/star" tries "Icons/star.png" and then "Icons/star", so a
    // path that already ends in .png is found on the second try.
    for (const char* extension : extensions) {
        const std::string file = std::string(path) + extension;
        if (Assets::Exists(file)) return Assets::ReadText(file);
    }
    return std::nullopt;
}

// The file behind a path with no provider, for the types that have a file format.
std::shared_ptr<void> FromFile(std::type_index type, std::string_view path) {
    const std::string name(path);
    if (type == typeid(Texture)) {
        const auto bytes = ReadWithExtensions(path, {".png", ""});
        if (!bytes) return nullptr;
        TexturePtr texture = DecodePng(*bytes, name);
        if (!texture) log::Error("The texture {} is not a PNG image that can be read", name);
        return texture;
    }
    if (type == typeid(Sprite)) {
        // Goes back through LoadAny, so the sprite shares the cached texture of its path, which
        // may come from a texture provider. TryLoad keeps quiet about a missing one; the outer
        // call reports the sprite instead.
        TexturePtr texture = Resources::TryLoad<Texture>(path);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        sprite->rect = {0, 0, texture->width(), texture->height()};
        return sprite;
    }
    if (type == typeid(AudioClip)) {
        const auto bytes = ReadWithExtensions(path, {".wav", ""});
        if (!bytes) return nullptr;
        AudioClipPtr clip = AudioClip::FromWav(*bytes, name);
        if (!clip) log::Error("The audio clip {} is not a WAV file that can be read", name);
        return clip;
    }
    if (type == typeid(TextAsset)) {
        const auto text = ReadWithExtensions(path, {"", ".txt", ".json", ".csv"});
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{name, *text});
    }
    return nullptr;
}

}  // namespace

void Resources::RegisterAny(std::type_index type, std::string path,
                            std::function<std::shared_ptr<void>()> make) {
    Registry& registry = State();
    Key key{type, std::move(path)};
    // Only the registry's reference goes: holders of the old asset keep it, while the next load
    // runs the new provider. The key is moved from last, since both erases still need it.
    registry.made.erase(key);
    registry.reportedMissing.erase(key.second);
    registry.providers[std::move(key)] = std::move(make);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path, bool logMissing) {
    Registry& registry = State();
    const Key key{type, std::string(path)};
    if (auto it = registry.made.find(key); it != registry.made.end()) return it->second;

    std::shared_ptr<void> asset;
    // A provider settles the matter: when it gives null the asset counts as missing, and no file
    // is tried.
    if (auto it = registry.providers.find(key); it != registry.providers.end()) {
        // Copied: a provider may register others while it runs.
        const auto provider = it->second;
        SafeCall("Making " + key.second, [&] { asset = provider(); });
    } else {
        asset = FromFile(type, path);
    }
    if (!asset) {
        // A silent TryLoad does not mark the path, so a later Load still logs it.
        if (logMissing && registry.reportedMissing.insert(key.second).second)
            log::Error("Missing {}: {}", KindOf(type), key.second);
        return nullptr;
    }
    registry.made[key] = asset;
    return asset;
}

bool Resources::IsRegisteredAny(std::type_index type, std::string_view path) {
    Registry& registry = State();
    return registry.providers.count(Key{type, std::string(path)}) > 0;
}

// Assets still held elsewhere stay alive, but the next load makes a separate new one.
void Resources::ClearCache() {
    Registry& registry = State();
    registry.made.clear();
    registry.reportedMissing.clear();
}

void Resources::Clear() {
    ClearCache();
    State().providers.clear();
}

}  // namespace engine
