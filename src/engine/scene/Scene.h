#pragma once
// A loaded scene: an ordered list of root objects. Objects of a scene that is loaded but
// not yet activated are inactive in the hierarchy.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    bool isActivated() const { return activated_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

  private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;

    std::string name_;
    bool activated_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
