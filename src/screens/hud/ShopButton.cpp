/*
 * Adds a frame, a bubble and a tap action to the shared tutorial button. Start shows the button
 * only if its step has been passed; otherwise ShowFirstOpenEffect and EndFirstOpenButtonEffect
 * bring it in.
 */
#include "screens/hud/ShopButton.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/assets/Localization.h"
#include "engine/scene/GameObject.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"

void ShopButton::Start() {
    TutorialUIButton::Start();
    SetUpEvent([this] { OpenPopup(); }, true);
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    const bool shown = tutorial && tutorial->CheckPassTutorial(tutorialIndex);
    hud::SetShown(ButtonImage(), shown);
    hud::SetShown(hud::FrameImage(*this), shown);
}

void ShopButton::ShowFirstOpenEffect() {
    engine::Ref<ShopButton> self(this);
    DelayedCall(kFlyInDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial) return;
        tutorial->ShowPopupTutorial(engine::Localization::Translate("Shop Unlock"), PopupPositionType::Top,
                                    false);
        // The qualified name runs the base version. A plain call would dispatch back to this
        // override and schedule another delay each time.
        self->TutorialUIButton::ShowFirstOpenEffect();
    });
}

void ShopButton::EndFirstOpenButtonEffect() {
    TutorialUIButton::EndFirstOpenButtonEffect();
    // Start hid the frame separately from the button's image, so it has to be enabled separately
    // too.
    hud::SetShown(hud::FrameImage(*this), true);
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->HidePopupTutorial();
}

void ShopButton::OpenPopup() {
    hud::OpenPopup(kShopPopup);
}
