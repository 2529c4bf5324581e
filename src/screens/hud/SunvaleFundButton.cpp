/*
 * Opens the fund dialog and guides the player to it during two tutorial steps. In OpenFundPopup, a
 * close notice from the level-up dialog leads through OnClosed to a delayed fly-in and then
 * EndFlyIn; in TapToClaimFundReward, Start goes to EndFlyIn without the flight. EndFlyIn puts up
 * the hand, bubble and mask, and a tap on the mask calls OpenPopup.
 */
#include "screens/hud/SunvaleFundButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"

namespace {

constexpr float kHandScale = 1.5f;
const engine::Vec3 kHandOffset{50, -50, 0};

// Without save data the level counts as 1, which is below kFirstLevel, so the fund stays closed.
int PlayerLevel() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    return save ? save->PlayerLevelLocalData()->GetCurrentLevel() : 1;
}

}  // namespace

void SunvaleFundButton::Start() {
    SetUpEvent([this] { OpenPopup(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP,
                                     Observer::Bind(this, &SunvaleFundButton::ClosePopup));
    subscribed = true;
    // Start acts as if the level-up dialog had just closed, so a game started again in the middle
    // of the step still gets its fly-in.
    OnClosed(kLevelUpPopup);
    PointBackInClaimStep();
}

// The bare this is enough because PointBackInStep runs the callback only while its own Ref to the
// button holds.
void SunvaleFundButton::PointBackInClaimStep() {
    hud::PointBackInStep(*this, TutorialIndexEnum::TapToClaimFundReward, kFlyInDelaySeconds,
                         [this] { EndFlyIn(); });
}

void SunvaleFundButton::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP,
                                        Observer::Bind(this, &SunvaleFundButton::ClosePopup));
}

void SunvaleFundButton::ClosePopup(const Observer::Payload& payload) {
    OnClosed(hud::ClosedPopupName(payload));
}

void SunvaleFundButton::OnClosed(const std::string& popupName) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    // Closing other dialogs is ignored, as is a level-up dialog closed outside the OpenFundPopup
    // step.
    if (popupName != kLevelUpPopup || PlayerLevel() < kFirstLevel || !tutorial ||
        !tutorial->CheckTutorial(TutorialIndexEnum::OpenFundPopup))
        return;
    engine::Ref<SunvaleFundButton> self(this);
    DelayedCall(kFlyInDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        auto* image = self ? self->gameObject().GetComponent<engine::Image>() : nullptr;
        if (!tutorial || !image) return;
        tutorial->ShowTutorialButtonEffect(image, self->transform().position(), [self] {
            if (self) self->EndFlyIn();
        });
    });
}

void SunvaleFundButton::EndFlyIn() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial) return;
    // The hand stands on the inner side of the button, so that it stays on the screen.
    engine::Vec3 offset = kHandOffset;
    // On a 1080-wide screen, a button at x = 900 is past the middle at 540, so the offset turns
    // from 50 to -50 and the hand stands to its left.
    if (transform().position().x > engine::Canvas::ScreenSize().x * 0.5f) offset.x = -offset.x;
    tutorial->ShowTopUITutorial(transform().position() + hud::ScreenOffset(offset), PopupPositionType::None,
                                false, kHandScale, 0);
    tutorial->ShowPopupTutorial(engine::Localization::Translate("tutorial/unlockInnFund"),
                                PopupPositionType::Top, false);
    engine::Ref<SunvaleFundButton> self(this);
    tutorial->ShowMaskUI(
        gameObject().GetComponent<engine::Image>(), true,
        [self] {
            if (self) self->OpenPopup();
        },
        1);
}

void SunvaleFundButton::OpenPopup() {
    // Checked before PassTutorial, so a tap below level 2 neither opens the dialog nor uses up the
    // step.
    if (PlayerLevel() < kFirstLevel) return;
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->PassTutorial(TutorialIndexEnum::OpenFundPopup);
    hud::OpenPopup(kFundPopup);
}
