/*
 * Keeps a button's image disabled until its tutorial step has come. Start sets the image from the
 * steps already passed and subscribes to step changes; each later notice runs through
 * TutorialCheckCondition to ShowFirstOpenEffect, whose finishing callback enables the image.
 */
#include "screens/tutorial/TutorialUIButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "screens/tutorial/TutorialController.h"

engine::Image* TutorialUIButton::ButtonImage() {
    if (!buttonImage) buttonImage = gameObject().GetComponent<engine::Image>();
    return buttonImage.Get();
}

void TutorialUIButton::SetUpEvent(UiAction action, bool isClearListeners) {
    UIButton::SetUpEvent(std::move(action), isClearListeners);
}

void TutorialUIButton::Start() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    // Only steps behind the current one count here: with tutorialIndex 14 the image starts enabled
    // at step 15, and disabled at 14 or below. Without a controller it starts disabled too.
    if (engine::Image* image = ButtonImage())
        image->SetEnabled(tutorial && tutorial->CheckPassTutorial(tutorialIndex));
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &TutorialUIButton::ChangeTutorialIndex));
    subscribed = true;
}

void TutorialUIButton::OnDestroy() {
    // Start may not have run, in which case there is no observer to remove.
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &TutorialUIButton::ChangeTutorialIndex));
}

void TutorialUIButton::ChangeTutorialIndex(const Observer::Payload& /*payload*/) {
    if (TutorialCheckCondition()) ShowFirstOpenEffect();
}

bool TutorialUIButton::TutorialCheckCondition() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    return tutorial && tutorial->CheckTutorial(tutorialIndex);
}

void TutorialUIButton::ShowFirstOpenEffect() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial) return;
    // The callback runs after this call has returned, so it tests a Ref instead of using a bare
    // this.
    engine::Ref<TutorialUIButton> self(this);
    tutorial->ShowTutorialButtonEffect(ButtonImage(), transform().position(), [self] {
        if (self) self->EndFirstOpenButtonEffect();
    });
}

void TutorialUIButton::EndFirstOpenButtonEffect() {
    if (engine::Image* image = ButtonImage()) image->SetEnabled(true);
}
