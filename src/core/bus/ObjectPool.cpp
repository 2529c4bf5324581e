/*
 * Hands out hidden objects again before making new ones. Each request looks for a free object
 * under its name and falls back to creating one, which is filed under the name the new instance
 * carries. The requested name has to match that one, or the lookup misses and every request makes
 * another object. Templates can also be queued to be made ahead, one at a time. The lists hold
 * references that go empty when an object is destroyed, and they are tidied on later calls.
 */
#include "core/bus/ObjectPool.h"

#include <algorithm>

#include "core/bus/TimePool.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

using engine::GameObject;

GameObject* ObjectPool::TakeFree(const std::string& name) {
    auto it = objectPool.find(name);
    if (it == objectPool.end()) return nullptr;
    auto& list = it->second;
    // Objects destroyed by other code leave the list here, so that it never grows past the
    // peak number in use.
    std::erase_if(list, [](const engine::Ref<GameObject>& ref) { return !ref || ref->IsDestroying(); });
    // Free means not shown, so one under a hidden parent is free too: handing it out keeps
    // the pool from growing while that parent stays hidden.
    for (auto& ref : list) {
        if (ref->activeInHierarchy()) continue;
        ref->SetActive(true);
        return ref.Get();
    }
    return nullptr;
}

GameObject* ObjectPool::Create(const engine::Blueprint& blueprint, engine::Transform* parent, bool wrap) {
    engine::World& world = *engine::World::Current();
    GameObject* made = nullptr;
    // Wrapping wins over a given parent. A wrapped object leaves its timer on the wrapper, an
    // unparented one carries its own, and one under a caller's parent gets none here.
    if (wrap) {
        GameObject* wrapper =
            rootObject ? world.Instantiate(*rootObject) : world.CreateGameObject(blueprint.name + " (pool)");
        made = world.Instantiate(blueprint, &wrapper->transform());
        wrapper->SetName(made->name());
        wrapper->AddComponent<TimePool>();
    } else if (parent) {
        made = world.Instantiate(blueprint, parent);
    } else {
        made = world.Instantiate(blueprint);
        made->AddComponent<TimePool>();
    }
    const std::string& name = made->name();
    auto [it, isNew] = objectPool.try_emplace(name);
    // Each name is listed once, when its first object is made.
    if (isNew) lstTypeObject.push_back(name);
    it->second.emplace_back(made);
    std::erase_if(allObject, [](const engine::Ref<GameObject>& ref) { return !ref; });
    allObject.emplace_back(made);
    return made;
}

GameObject* ObjectPool::GetObjectContentParent(const std::string& name, const engine::Blueprint& blueprint,
                                               engine::Transform* parent) {
    if (GameObject* free = TakeFree(name)) return free;
    return Create(blueprint, parent, parent == nullptr);
}

GameObject* ObjectPool::GetObjectContentParent(const std::string& name, const std::string& path,
                                               engine::Transform* parent) {
    if (GameObject* free = TakeFree(name)) return free;
    // The template is loaded only when nothing is free; if that fails the caller gets null.
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    return blueprint ? Create(*blueprint, parent, parent == nullptr) : nullptr;
}

GameObject* ObjectPool::GetObjectNotParent(const std::string& name, const engine::Blueprint& blueprint) {
    if (GameObject* free = TakeFree(name)) return free;
    return Create(blueprint, nullptr, false);
}

GameObject* ObjectPool::GetObjectNotParent(const std::string& name, const std::string& path) {
    if (GameObject* free = TakeFree(name)) return free;
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    // Unlike the overload that takes a template, this one puts a new object in a wrapper, which
    // holds the timer.
    return blueprint ? Create(*blueprint, nullptr, true) : nullptr;
}

void ObjectPool::DeActiveSceneNode(GameObject* object) {
    // Hiding is all it takes to make the object free for the next request; no idle timer starts.
    if (object) object->SetActive(false);
}

void ObjectPool::DeActiveSceneNodeTimePool(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    if (TimePool* timer = object->GetComponentInParent<TimePool>()) timer->DeActive(timeVisit);
}

void ObjectPool::ActiveSceneNodePool(GameObject* object) {
    if (!object) return;
    // TakeFree switches an object on but leaves its timer alone, so the caller tells the timer
    // here.
    if (TimePool* timer = object->GetComponentInParent<TimePool>()) timer->Active();
}

void ObjectPool::DestroySceneNodePool(GameObject* object) {
    // The lists are not touched; the dead entries are dropped by later lookups and creations.
    if (object) engine::World::Current()->Destroy(object);
}

void ObjectPool::InitObjectPool(const std::string& path) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    if (!blueprint) return;
    objectGradually.push_back(blueprint);
    // A false flag means a chain of calls is already running and will reach the new entry, so a
    // second chain is not started.
    if (!generationObjectCompleted) return;
    generationObjectCompleted = false;
    Invoke([this] { CreateGradually(); }, 0.05f);
}

void ObjectPool::CreateGradually() {
    if (objectGradually.empty()) {
        generationObjectCompleted = true;
        return;
    }
    const engine::Blueprint* blueprint = objectGradually.front();
    objectGradually.pop_front();
    GameObject* made = Create(*blueprint, nullptr, true);
    // Hidden at once, so it counts as free, and its idle time starts now.
    DeActiveSceneNodeTimePool(made);
    // Three queued templates are made about 0.05 s apart, and the flag is set right after the
    // third rather than a step later.
    if (objectGradually.empty()) {
        generationObjectCompleted = true;
        return;
    }
    Invoke([this] { CreateGradually(); }, 0.05f);
}

void ObjectPool::ClearOldObject() {
    // Objects still in use are destroyed too. Templates waiting in the queue stay there and are
    // made afterwards.
    for (auto& ref : allObject)
        if (ref) engine::World::Current()->Destroy(ref.Get());
    objectPool.clear();
    allObject.clear();
    lstTypeObject.clear();
}
