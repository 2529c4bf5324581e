/*
 * Keeps the HUD puzzle button in step with the tutorial and the saved collections. Start
 * subscribes to two events, sets the first visibility from the tutorial and runs both handlers
 * once more after a delay; OnDestroy undoes the subscriptions. The introduction runs from
 * ShowFirstOpenEffect to EndFirstOpenButtonEffect, which opens the guide. PuzzleChanged drives the
 * red dot and a single wobble tween that is kept and reused.
 */
#include "sidegames/puzzle/PuzzleButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Localization.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"
#include "sidegames/puzzle/PuzzleGuidePopup.h"

void PuzzleButton::Start() {
    engine::Ref<PuzzleButton> self(this);
    // The cast binds the base class part of this object, where ChangeTutorialIndex is reached.
    // OnDestroy builds the same binding, so a change to one must be made in the other for the
    // removal to match.
    Observer::Instance().AddObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(static_cast<TutorialUIButton*>(this), &TutorialUIButton::ChangeTutorialIndex));
    SetUpEvent(
        [self] {
            if (self) self->OpenPopup();
        },
        true);
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    // Without a tutorial controller the step counts as not passed, and the button, its frame and
    // the collection system start hidden.
    const bool passed = tutorial && tutorial->CheckPassTutorial(tutorialIndex);
    hud::SetShown(ButtonImage(), passed);
    hud::SetShown(hud::FrameImage(*this), passed);
    if (collectionSystem) collectionSystem->SetActive(passed);
    Observer::Instance().AddObserver(ObserverKey::PUZZLE_CHANGED,
                                     Observer::Bind(this, &PuzzleButton::PuzzleChanged));
    // A first check that waits for no event: both handlers get an empty payload, and PuzzleChanged
    // reads the saved record rather than the payload.
    DelayedCall(kFirstCheckSeconds, [self] {
        if (!self) return;
        self->ChangeTutorialIndex({});
        self->PuzzleChanged({});
    });
}

void PuzzleButton::OnDestroy() {
    Observer::Instance().RemoveObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(static_cast<TutorialUIButton*>(this), &TutorialUIButton::ChangeTutorialIndex));
    Observer::Instance().RemoveObserver(ObserverKey::PUZZLE_CHANGED,
                                        Observer::Bind(this, &PuzzleButton::PuzzleChanged));
    TutorialUIButton::OnDestroy();
}

bool PuzzleButton::TutorialCheckCondition() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!tutorial || !saves || !tutorial->CheckTutorial(tutorialIndex)) return false;
    // Exactly level 1: a room at level 0 or already at level 2 does not start the introduction.
    return saves->ObjectInformationLocalData()->GetObjectInformation(kConditionRoom).level == 1;
}

void PuzzleButton::ShowFirstOpenEffect() {
    // Every object change tries again; one introduction is enough.
    if (introducing_) return;
    introducing_ = true;
    engine::Ref<PuzzleButton> self(this);
    DelayedCall(kBubbleDelay, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        if (!self || !tutorial) return;
        tutorial->ShowPopupTutorial(engine::Localization::Translate("Monster Capture"),
                                    PopupPositionType::Top, false);
        // The qualified name calls the base version. A plain virtual call would come back to this
        // override and stop at `introducing_`, so the fly-in would not play.
        self->TutorialUIButton::ShowFirstOpenEffect();
    });
}

void PuzzleButton::EndFirstOpenButtonEffect() {
    TutorialUIButton::EndFirstOpenButtonEffect();
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->HidePopupTutorial();
    hud::SetShown(hud::FrameImage(*this), true);
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<PuzzleGuidePopup>();
    if (collectionSystem) collectionSystem->SetActive(true);
}

void PuzzleButton::PuzzleChanged(const Observer::Payload& /*data*/) {
    engine::Image* image = ButtonImage();
    // A button whose image is missing or disabled gets no dot and no wobble.
    if (!image || !image->enabled()) return;
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    CollectionLocalData& record = *saves->CollectionLocalData();
    const bool waiting = record.IsUnlockAllPieces();
    if (notificationObject) notificationObject->SetActive(waiting);
    if (!waiting) {
        // Rewind puts the button back to its unturned pose and keeps the tween for the next
        // completed set of pieces.
        if (shakeTweener.IsActive()) shakeTweener.Rewind();
        return;
    }
    if (shakeTweener.IsActive()) {
        shakeTweener.Restart();
        return;
    }
    // Built only when no active tween exists. It loops without end, and SetAutoKill(false) keeps
    // it alive, so later changes go through Rewind and Restart above instead of stacking a second
    // wobble on the same transform.
    shakeTweener = engine::Tweens::PunchRotation(transform(), {0, 0, 15}, kWobbleSeconds, 4, 1)
                       .SetEase(engine::Ease::InOutElastic)
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetUpdate(true)
                       .SetAutoKill(false);
}

void PuzzleButton::OpenPopup() {
    auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance();
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!popups || !saves) return;
    // A null current collection leads to the collection dialog, so the jigsaw is asked for only
    // when there is a picture to work on.
    if (!saves->CollectionLocalData()->GetCurrentCollection()) {
        popups->ShowPopup<CustomerCollectionPopup>();
        return;
    }
    popups->ShowPopup<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
}
