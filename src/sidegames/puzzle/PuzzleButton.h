#pragma once
// The HUD's puzzle button. It shows once the tutorial's collection step has passed; while
// that step is current and "Room_7" stands at level 1, the button is introduced with the
// bubble "Monster Capture" and a fly-in, after which the puzzle guide opens and the
// puzzle-quest chain starts. A click opens the jigsaw of the current collection, or the
// collection dialog once every collection is completed (there is no board left to show).
// Its red dot and a wobble say that every piece of the current picture is unlocked.
#include "core/bus/Observer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "screens/tutorial/TutorialUIButton.h"

class PuzzleButton : public TutorialUIButton {
  public:
    static constexpr float kFirstCheckSeconds = 2;  // real time
    static constexpr float kBubbleDelay = 0.5f;     // real time
    static constexpr float kWobbleSeconds = 2;
    static constexpr const char* kConditionRoom = "Room_7";

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::GameObject> collectionSystem;

    PuzzleButton() { tutorialIndex = TutorialIndexEnum::UnlockCollectionIcon; }
    void Start() override;
    void OnDestroy() override;
    bool TutorialCheckCondition() override;
    void ShowFirstOpenEffect() override;
    void EndFirstOpenButtonEffect() override;
    void PuzzleChanged(const Observer::Payload& data);
    void OpenPopup();

  private:
    engine::Tween shakeTweener;
    bool introducing_ = false;
};
