/*
 * Listens for tutorial step changes and reads the current step from TutorialController, not from
 * the payload. Movement and FocusFrontDesk both put up the desk hint, highlight the desk and let
 * the player walk again after a delay. Other steps take the hint's text down.
 */
#include "screens/tutorial/FrontDeskTutorial.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

void FrontDeskTutorial::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &FrontDeskTutorial::ChangeTutorial));
    subscribed = true;
}

void FrontDeskTutorial::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &FrontDeskTutorial::ChangeTutorial));
}

void FrontDeskTutorial::ChangeTutorial(const Observer::Payload& /*payload*/) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial) return;
    NPCHighlightCamera* highlight = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    if (tutorial->CheckTutorial(TutorialIndexEnum::Movement)) {
        if (moveTutorial) moveTutorial->SetActive(true);
        ShowDeskHint();
        if (highlight && frontDesk)
            highlight->ShowHighlightFoV(frontDesk.Get(), INPCHighlightCamera::kDefaultDuration, false,
                                        kDeskFieldOfView);
        // Scheduled even when the highlight was skipped for want of a camera or a desk, so the
        // player's release does not depend on either.
        DelayedCall(kMovementReleaseSeconds, [] { MainCharactersStateManager::SetIsStopMove(false); });
        return;
    }
    if (tutorial->CheckTutorial(TutorialIndexEnum::FocusFrontDesk)) {
        ShowDeskHint();
        if (highlight && frontDesk)
            highlight->ShowHighlightFoV(frontDesk.Get(), kFocusSeconds, true, kDeskFieldOfView);
        // The same kFocusSeconds is given to the highlight and to the release, so the two stay in
        // step when it is changed.
        DelayedCall(kFocusSeconds, [] { MainCharactersStateManager::SetIsStopMove(false); });
        return;
    }
    // The text goes on any other step, while the move hint stays until FollowCustomer.
    if (textTutorial) textTutorial->SetActive(false);
    if (tutorial->CheckTutorial(TutorialIndexEnum::FollowCustomer) && moveTutorial)
        moveTutorial->SetActive(false);
}

void FrontDeskTutorial::ShowDeskHint() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial || !frontDesk) return;
    const engine::Vec3 desk = frontDesk->transform().position();
    // PlayerTutorial places the hand without a text bubble. A desk at (10, 0, 4) puts the hand at
    // (11.5, 5, 4).
    tutorial->ShowTopGameObjTutorial({desk.x + kHandRight, desk.y + kHandUp, desk.z},
                                     PopupPositionType::PlayerTutorial, false, false, kHandScale);
    if (textTutorial) textTutorial->SetActive(true);
    // This must follow ShowTopGameObjTutorial, which begins with HideTutorial and so would hide an
    // arrow shown earlier.
    tutorial->ShowMissionDirection(frontDesk.Get(), kArrowHideDistance);
}
