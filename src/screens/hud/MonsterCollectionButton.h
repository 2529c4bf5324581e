#pragma once
// The HUD button that opens the monster collection; its red dot shows while a monster has
// been added or levelled since the collection was last opened. It shows at start once the
// player has more than one monster or has levelled the first pet; otherwise the end of the
// first customer egg's hatching flies it in (ShowTutorial).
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
    // Introduces the button once: while it is hidden, a bubble and the fly-in to its place.
    void ShowTutorial();

    static constexpr float kIntroDelaySeconds = 0.5f;  // real time
    static constexpr const char* kIntroText = "Monster Collection Unlock";

  private:
    void Refresh(const Observer::Payload& payload);
    static bool Earned();
    engine::GameObject& Frame();
    void SetShown(bool shown);
    void EndFirstOpenButtonEffect();

    bool shown_ = false;
    bool introducing_ = false;
};
