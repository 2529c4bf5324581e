/*
 * Implements layers, activation, component attachment and reparenting for a game object. Changes
 * that can affect whether it is active, such as SetActive and a new parent, end in
 * World::RefreshActivation, which works with the hierarchy flag that ParentActive reads.
 * Reparenting takes the object out of its owner through the World and gives it to the new one, so
 * exactly one owner holds it afterwards. Most of these methods need a current World.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    if (World* world = World::Current()) ++world->liveObjects_;
}

GameObject::~GameObject() {
    if (World* world = World::Current()) --world->liveObjects_;
    // Children go first, then the components, newest first.
    ownedChildren_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    // The transform's listener hears of layer changes too, although the pose is the same.
    if (TransformListener* listener = transform_.listener()) listener->OnTransformChanged(transform_);
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_.children()) child->gameObject().SetLayerRecursively(layer);
}

bool GameObject::ParentActive() const {
    // Only the direct parent is asked, since its flag already covers its own ancestors; parents
    // must therefore be refreshed before their children. A root depends on its scene instead.
    if (const Transform* parent = transform_.parent()) return parent->gameObject().activeInHierarchy_;
    return scene_ != nullptr && scene_->isActivated();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current()->RefreshActivation({this});
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    World& world = *World::Current();
    Component& added = *component;
    added.owner_ = this;
    // Read once, when the component is fully constructed and its override can be reached; a later
    // change in the returned value is not noticed here.
    added.order_ = added.ExecutionOrder();
    components_.push_back(std::move(component));
    world.Register(added);
    if (activeInHierarchy_) {
        // This happens before AddComponent returns, so on an active object, fields set through the
        // returned pointer come too late for the hooks run here.
        std::vector<Component*> one{&added};
        world.WakeAndEnable(one);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_.children()) child->gameObject().SetSceneRecursive(scene);
}

void GameObject::SetParentInternal(Transform* newParent, bool worldPositionStays) {
    // A null parent is no change for a root that has a scene, but an object without a scene goes
    // on, to be placed in one.
    if (newParent == transform_.parent() && (newParent || scene_)) return;
    if (newParent && newParent->IsChildOf(transform_)) return;  // would make a cycle
    World& world = *World::Current();
    // The world pose must be read before the move, because afterwards it would be computed from
    // the new parent.
    const Vec3 position = transform_.position();
    const Quat rotation = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    Scene* scene = scene_ ? scene_ : world.scenes().ActiveScene();
    std::unique_ptr<GameObject> self = world.TakeOwnership(*this);
    world.GiveOwnership(std::move(self), newParent, scene);
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 gives local scale 3; a parent axis of 0 counts
        // as 1 to avoid dividing by zero.
        for (int i = 0; i < 3; ++i) parentScale[i] = parentScale[i] == 0 ? 1 : parentScale[i];
        transform_.SetLocalScale(scale / parentScale);
    } else {
        transform_.MarkDirty();
    }
    // The new parent or scene may differ in activity from the old one.
    world.RefreshActivation({this});
}

int GameObject::RootSiblingIndex() const {
    if (!scene_) return 0;
    const auto& roots = scene_->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetRootSiblingIndex(int index) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& root) { return root.get() == this; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    roots.erase(it);
    // Clamped after the removal, so size() is the last valid place: with three roots, two remain
    // and index 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, std::move(self));
}

void GameObject::OnSiblingOrderChanged() {}

}  // namespace engine
