#pragma once
// The tutorial service every subsystem consults: is a step the current one, has it been
// passed, pass it. The step itself is the saved TutorialLocalData of the save holder; this
// component answers from its in-memory value and owns the hint widgets of the scene.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "screens/tutorial/TutorialIndexEnum.h"

class TutorialController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> tutorialInformationObj;               // the text bubble
    TutorialIndexEnum currentTutorial = TutorialIndexEnum::Introduction;  // a copy of the saved step

    void Start() override;

    // The saved step; kTutorialFinished when the tutorial is over, 0 without a save holder.
    int GetCurrentTutorial() const;
    bool CheckTutorial(TutorialIndexEnum index) const;
    // The step lies behind the current one.
    bool CheckPassTutorial(TutorialIndexEnum index) const;
    // Passes the step when it is the current one, which saves and announces the next
    // step; any other step changes nothing.
    void PassTutorial(TutorialIndexEnum index);
    // Shrinks the bubble to nothing across, at once; nothing else changes.
    void HidePopupTutorial();
};
