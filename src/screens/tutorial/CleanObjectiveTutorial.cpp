/*
 * Checks the tutorial step each time the spot is enabled and sets the marker and the arrow to
 * match.
 */
#include "screens/tutorial/CleanObjectiveTutorial.h"

#include "core/bus/SingletonSceneScript.h"
#include "screens/tutorial/TutorialController.h"

void CleanObjectiveTutorial::OnEnable() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    const bool cleaningStep = tutorial && tutorial->CheckTutorial(TutorialIndexEnum::CleanRoom);
    if (tutorialObj) tutorialObj->SetActive(cleaningStep);
    // cleaningStep is true only when the controller exists, so no further null test is needed.
    if (cleaningStep) tutorial->ShowMissionDirection(&gameObject(), kArrowHideDistance);
}
