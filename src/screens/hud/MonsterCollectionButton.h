#pragma once
// The HUD button that opens the monster collection; its red dot shows while a monster has
// been added or levelled since the collection was last opened.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MonsterCollectionButton : public UIButton {
  public:
    engine::Ref<engine::GameObject> notifyObj;

    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh(const Observer::Payload& payload);
};
