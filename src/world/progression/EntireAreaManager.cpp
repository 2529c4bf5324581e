/*
 * Listens to UNLOCK_AREA from Awake to OnDestroy with a handler that does nothing, and separately
 * offers a helper that copies a blueprint under a given parent.
 */
#include "world/progression/EntireAreaManager.h"

#include "core/bus/ObserverKey.h"
#include "engine/scene/World.h"

void EntireAreaManager::Awake() {
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_AREA,
                                     Observer::Bind(this, &EntireAreaManager::OnUnlockArea));
}

void EntireAreaManager::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_AREA,
                                        Observer::Bind(this, &EntireAreaManager::OnUnlockArea));
}

void EntireAreaManager::OnUnlockArea(const Observer::Payload&) {}

engine::GameObject* EntireAreaManager::OnCreateObjectPosition(engine::Transform& parent,
                                                              const engine::Blueprint& blueprint) {
    // The copy is made in the current world, so a world must exist when this is called.
    return engine::World::Current()->Instantiate(blueprint, &parent);
}
