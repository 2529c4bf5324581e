#pragma once
// Pools scene objects made from templates, keyed by the template's name, so that effects,
// flying currency icons and guests are reused rather than made and destroyed. A pooled
// object is free while it is not active in the hierarchy.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectPool : public engine::Component {
  public:
    const engine::Blueprint* rootObject = nullptr;  // wrapper of pooled objects made without a parent
    float timeVisit = 30;                           // idle seconds before a timed wrapper goes
    std::vector<std::string> lstTypeObject;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> objectPool;
    std::vector<engine::Ref<engine::GameObject>> allObject;
    std::deque<const engine::Blueprint*> objectGradually;
    bool generationObjectCompleted = true;

    // A free pooled object of that name, or a new one under `parent` (in a new wrapper when
    // there is no parent). A reused object keeps its parent and pose; the caller places it.
    engine::GameObject* GetObjectContentParent(const std::string& name, const engine::Blueprint& blueprint,
                                               engine::Transform* parent);
    engine::GameObject* GetObjectContentParent(const std::string& name, const std::string& path,
                                               engine::Transform* parent);
    // A free pooled object of that name, or a new one at the scene root with its own TimePool.
    engine::GameObject* GetObjectNotParent(const std::string& name, const engine::Blueprint& blueprint);
    engine::GameObject* GetObjectNotParent(const std::string& name, const std::string& path);

    void DeActiveSceneNode(engine::GameObject* object);
    void DeActiveSceneNodeTimePool(engine::GameObject* object);
    void ActiveSceneNodePool(engine::GameObject* object);
    void DestroySceneNodePool(engine::GameObject* object);
    void InitObjectPool(const std::string& path);
    void ClearOldObject();

  private:
    engine::GameObject* TakeFree(const std::string& name);
    engine::GameObject* Create(const engine::Blueprint& blueprint, engine::Transform* parent, bool wrap);
    void CreateGradually();
};
