#pragma once
// Scenes by name: registered builders, additive loading with activation gating, unloading,
// and the scene of objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// A scene being loaded. `progress` reaches 0.9 when the scene is built and stops there
// until `allowSceneActivation` is set; activation wakes the scene and makes it 1.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    std::function<void()> completed;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Loads additively; the scene is built on the next frame and activated once allowed.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Unloads every other scene but the persistent one, then loads and activates at once.
    Scene* LoadScene(const std::string& name);
    // Destroys the scene's objects at the end of the frame.
    void UnloadScene(const std::string& name);

    Scene* GetSceneByName(const std::string& name) const;
    // New root objects go to the active scene: the last one set, else the first loaded.
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene& Persistent() { return *persistent_; }
    std::vector<Scene*> LoadedScenes() const;

    // Called by the world once a frame.
    void Process();
    void ProcessUnloads();
    void DestroyAll();

    SceneManager();
    ~SceneManager();

  private:
    Scene* Build(const std::string& name);

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<std::string> unloads_;
    Scene* active_ = nullptr;
};

}  // namespace engine
