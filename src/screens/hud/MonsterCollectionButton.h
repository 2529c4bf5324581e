#pragma once
// The HUD button that opens the monster collection; its red dot shows while a monster has
// been added or levelled since the collection was last opened. It stays hidden until the
// player has more than one monster or has levelled the first pet.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MonsterCollectionButton : public UIButton {
  public:
    engine::Ref<engine::GameObject> notifyObj;
    engine::Ref<engine::GameObject> frame;  // what shows and hides; the button's parent when unset

    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh(const Observer::Payload& payload);
    static bool Earned();
    engine::GameObject& Frame();
};
