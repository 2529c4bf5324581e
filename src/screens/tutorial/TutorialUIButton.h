#pragma once
// A HUD button that appears with a tutorial step: hidden (its image disabled, the object
// left active) until `tutorialIndex` becomes current, when a copy of it flies in from the
// screen's middle and it shows; once the step has been passed it shows from the start.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"
#include "screens/tutorial/TutorialIndexEnum.h"

class TutorialUIButton : public UIButton {
  public:
    TutorialIndexEnum tutorialIndex = TutorialIndexEnum::Introduction;
    engine::Ref<engine::Image> buttonImage;

    // The image on the button's own object when none was set.
    engine::Image* ButtonImage();

    void SetUpEvent(UiAction action, bool isClearListeners) override;
    void Start() override;
    void OnDestroy() override;
    virtual void ShowFirstOpenEffect();
    virtual void EndFirstOpenButtonEffect();
    virtual bool TutorialCheckCondition();

    void ChangeTutorialIndex(const Observer::Payload& payload);

  private:
    bool subscribed = false;
};
