/*
 * Declares the scene node and holds the component lookup templates. AddComponent builds a
 * component and passes it to Attach, which takes ownership, registers it and wakes it if the
 * object is active. The lookups test each component with dynamic_cast and skip those being
 * destroyed; the ones that search children walk the tree through the transform, while ownership of
 * the children sits in a separate list. The activation, parenting and ordering helpers are private
 * and open to the friend classes.
 */
#pragma once
// A node of a scene: a name, a tag, a layer, an active flag, a transform and the
// components it owns. Objects own their children; the scene owns its root objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    // Use World::CreateGameObject or Instantiate; objects are never made on the stack.
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer 0 to 31; physics and cameras filter by it.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // A stored flag, not a walk up the tree, so it is as current as the last activation refresh.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy has been called for this object or an ancestor.
    bool IsDestroying() const { return destroying_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before Attach, because the move leaves the unique_ptr empty. The object keeps
        // ownership, and callers get a plain pointer.
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        // The cast also matches base classes and interfaces, so T need not derive from Component.
        // With several matches the one attached first wins, and its enabled flag plays no part.
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_)
                return match;
        return nullptr;
    }
    // Matches come in the order they were attached; the vector is a snapshot, so adding components
    // while looping over it is harmless to the loop.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_)
                found.push_back(match);
        return found;
    }
    // Depth first from this object; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since nothing below it can be
        // active either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        // One child's branch is searched to the bottom before the next sibling, so a deep match
        // under the first child beats a shallow one under the second.
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this object, not its parent, and looks at inactive objects as well.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    // Unlike the lookups above, this includes components whose destruction is pending.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        // Applied at each level, so one inactive child hides its subtree while its siblings are
        // still collected.
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_)
                found.push_back(match);
        // The recursion appends to the caller's vector, which gives parents before children
        // without building a list per node.
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren<T>(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void SetParentInternal(Transform* newParent, bool worldPositionStays);
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    void OnSiblingOrderChanged();
    bool ParentActive() const;
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false even though activeSelf_ starts true, so a new object counts as inactive until
    // an activation refresh reaches it.
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    // Null while the object belongs to no scene; without a parent it then cannot be active,
    // because ParentActive returns false.
    Scene* scene_ = nullptr;
    // Bound to this object's address, which is stable because Object cannot be copied. Declared
    // before the two lists below, so it is destroyed after them.
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    // Holds the lifetimes only; code that walks the tree uses the raw pointers in
    // transform_.children(), so the two must name the same objects.
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;
};

}  // namespace engine
