#pragma once
// The HUD's puzzle button: opens the jigsaw of the current collection, or the collection
// dialog once every collection is completed (there is no board left to show). Its red dot
// and a wobble say that every piece of the current picture is unlocked and waits to be
// placed. It switches the puzzle-quest chain's object on with itself.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class PuzzleButton : public UIButton {
  public:
    static constexpr float kFirstCheckSeconds = 2;  // real time
    static constexpr float kWobbleSeconds = 2;

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::GameObject> collectionSystem;

    void Start() override;
    void OnDestroy() override;
    void PuzzleChanged(const Observer::Payload& data);
    void OpenPopup();

  private:
    engine::Tween shakeTweener;
};
