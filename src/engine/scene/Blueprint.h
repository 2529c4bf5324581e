#pragma once
// A template: a named function that builds an object tree and sets its fields. The tree
// is built inactive, then attached and woken by World::Instantiate. Blueprints are
// registered by asset path ("Assets/Popup/PopupShop.blueprint") so that code can load
// them by path, as it would load any asset.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

struct Blueprint {
    std::string name;                        // the instance's name
    std::function<void(GameObject&)> build;  // fills the root, which already has the name
};

class BlueprintLibrary {
  public:
    static void Register(const std::string& path, Blueprint blueprint);
    // The blueprint at a path, or null with a logged error naming the path.
    static const Blueprint* Load(std::string_view path);
    // Like Load, but silent when the path is unknown.
    static const Blueprint* Find(std::string_view path);
    static std::vector<std::string> Paths();
    static void Clear();
};

}  // namespace engine
