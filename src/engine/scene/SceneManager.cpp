/*
 * Builds scenes from registered functions, tracks the loaded ones and keeps a persistent scene
 * that is active from the start. LoadScene replaces the loaded scenes at once. LoadSceneAsync only
 * queues a request, which Process advances in two steps: build the scene inactive, then activate
 * it once allowed. UnloadScene likewise queues a name for ProcessUnloads, so both processing
 * methods have to be called regularly. Loading, activating and destroying need a current World.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
}  // namespace

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->activated_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Builders().count(name) != 0;
}

Scene* SceneManager::Build(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        log::Error("Scene not registered: {}", name);
        return nullptr;
    }
    // Listed before the builder runs, so the builder can already find it by name. The guard means
    // that a builder that throws leaves a partly filled scene in the list.
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    SafeCall("Building scene " + name, [&] { it->second(*scene); });
    return scene;
}

// Nothing is built until Process runs, so the caller has time to set the callback or hold back
// activation on the returned object.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    loads_.push_back(load);
    return load;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    World& world = *World::Current();
    // The persistent scene is not in this list, so its objects survive. GetRootGameObjects returns
    // a separate vector, which lets roots be destroyed during the loop.
    for (auto& scene : scenes_)
        for (GameObject* root : scene->GetRootGameObjects()) world.DestroyImmediate(root);
    scenes_.clear();
    active_ = nullptr;
    Scene* scene = Build(name);
    // An unregistered name shows up only after the old scenes are gone, so null also means that no
    // active scene is set.
    if (!scene) return nullptr;
    // Must precede the refresh, since root objects take their activity from this flag.
    scene->activated_ = true;
    active_ = scene;
    world.RefreshActivation(scene->GetRootGameObjects());
    return scene;
}

void SceneManager::UnloadScene(const std::string& name) {
    if (GetSceneByName(name)) unloads_.push_back(name);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    // Falls back to the first loaded scene and then to the persistent one, so the result is never
    // null.
    if (active_) return active_;
    if (!scenes_.empty()) return scenes_.front().get();
    return persistent_.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) loaded.push_back(scene.get());
    return loaded;
}

void SceneManager::Process() {
    // Work on a copy: completion callbacks may start further loads.
    auto loads = loads_;
    for (auto& load : loads) {
        if (load->isDone) continue;
        // A load at 0 is built in this call and set to 0.9; the next call finds it no longer below
        // 0.9 and tries to activate it. A load thus takes at least two calls.
        if (load->progress < 0.9f) {
            if (!Build(load->sceneName)) {
                // A failed build still ends the load, so code waiting on isDone goes on, but the
                // completed callback is not called.
                load->isDone = true;
                continue;
            }
            load->progress = 0.9f;
        } else if (load->allowSceneActivation) {
            Scene* scene = GetSceneByName(load->sceneName);
            if (scene) {
                scene->activated_ = true;
                // A scene loaded beside others does not take over as the active one.
                if (!active_) active_ = scene;
                World::Current()->RefreshActivation(scene->GetRootGameObjects());
            }
            load->progress = 1;
            load->isDone = true;
            if (load->completed) SafeCall("Scene load callback", load->completed);
        }
    }
    // Filters the member list, not the copy, so loads queued by callbacks stay for the next call.
    std::erase_if(loads_, [](const auto& load) { return load->isDone; });
}

void SceneManager::ProcessUnloads() {
    World& world = *World::Current();
    // The queue is emptied first, so an unload requested while objects are being destroyed waits
    // for the next call.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (const std::string& name : unloads) {
        auto it =
            std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->name() == name; });
        if (it == scenes_.end()) continue;
        for (GameObject* root : (*it)->GetRootGameObjects()) world.DestroyImmediate(root);
        if (active_ == it->get()) active_ = nullptr;
        scenes_.erase(
            std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->name() == name; }));
    }
}

void SceneManager::DestroyAll() {
    World& world = *World::Current();
    auto destroyRoots = [&](Scene& scene) {
        std::vector<GameObject*> roots = scene.GetRootGameObjects();
        // Roots go in reverse order, the last in the list first.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) world.DestroyImmediate(*it);
    };
    for (auto& scene : scenes_) destroyRoots(*scene);
    // The persistent roots go last, so they outlive the objects of ordinary scenes.
    destroyRoots(*persistent_);
    scenes_.clear();
    loads_.clear();
    active_ = nullptr;
}

}  // namespace engine
