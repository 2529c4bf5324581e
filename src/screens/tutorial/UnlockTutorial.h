#pragma once
// A configurable hint for a pad or a group of objects, serving one tutorial step. While
// the step lies ahead its objects are hidden; `delayTime` real seconds after every step
// change (and after its start) it checks whether its step is the current one, and if so
// shows the objects, highlights the first, points a world hand and the arrow at it.
#include <string>
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "screens/tutorial/TutorialIndexEnum.h"

class UnlockTutorial : public engine::Component {
  public:
    static constexpr float kHandHeight = 4;  // world y of the hand
    static constexpr float kHandScale = 7.5f;
    static constexpr float kArrowHideDistance = 2;
    static constexpr float kHighlightSeconds = 2;

    TutorialIndexEnum tutorialIndex = TutorialIndexEnum::Introduction;
    std::vector<engine::Ref<engine::GameObject>> upgradeTutorial;  // the first is the hint's target
    bool isShowDirection = true;
    std::string tutorialContent;  // a text key for above the player (not shown)
    float delayTime = 2;          // real seconds

    void Start() override;
    void OnDestroy() override;
    void ChangeTutorial(const Observer::Payload& payload);

  private:
    void ShowHint();
    bool subscribed = false;
};
