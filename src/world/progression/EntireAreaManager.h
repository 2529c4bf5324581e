#pragma once
// The inn's list of areas as a scene component: it hears every area opening and keeps the
// place where new area objects are made.
#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

class EntireAreaManager : public engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;
    // An area opened; nothing in the inn needs more than the notice yet.
    void OnUnlockArea(const Observer::Payload& payload);
    // A copy of `blueprint` under `parent`.
    engine::GameObject* OnCreateObjectPosition(engine::Transform& parent, const engine::Blueprint& blueprint);
};
