/*
 * Runs the main-screen button for the ability dialog, its notification dot and its part in the
 * tutorial. Start subscribes to popup closings and token changes, then applies the current state
 * by calling the same handlers directly. When the room dialog closes at the right moment, OnClosed
 * starts a delayed flight, and EndFlyIn then shows the button with a hand and a mask over it. A
 * tap on the mask and a tap on the button both end in OpenPopup, which passes the tutorial step.
 */
#include "screens/hud/AbilityButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Localization.h"
#include "engine/scene/GameObject.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PlayerAbilityPopup.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"

namespace {

constexpr const char* kRoomOfTheStep = "Room_2";
constexpr const char* kAbilityPopup = "PlayerAbilityPopup";
constexpr int kRoomLevelOfTheStep = 2;
constexpr float kHandScale = 1.5f;
const engine::Vec3 kHandOffset{50, -50, 0};

}  // namespace

// Uses the assigned image if there is one, otherwise looks it up on this object once and keeps it.
// The result can be null.
engine::Image* AbilityButton::Image() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    return image.Get();
}

void AbilityButton::Start() {
    SetUpEvent([this] { OpenPopup(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP,
                                     Observer::Bind(this, &AbilityButton::ClosePopup));
    Observer::Instance().AddObserver(ObserverKey::ABILITY_COIN_CHANGED,
                                     Observer::Bind(this, &AbilityButton::PushNoti));
    // OnDestroy tests this flag, so a button whose Start did not run removes no observers.
    subscribed = true;
    // Acts as if the room dialog had just closed, so a session that starts with the room already
    // upgraded and the step still current gets the flight too.
    OnClosed(kUpgradeRoomPopup);
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    const bool shown = tutorial && tutorial->CheckPassTutorial(TutorialIndexEnum::OpenAbilityPopup);
    hud::SetShown(Image(), shown);
    hud::SetShown(hud::FrameImage(*this), shown);
    // Must follow SetShown on the image, because PushNoti hides the dot while the image is
    // disabled.
    PushNoti({});
    PointBackInUpgradeStep();
}

void AbilityButton::PointBackInUpgradeStep() {
    // The upgrade step's hint shows only inside the ability dialog; after a new start, or
    // once the dialog is closed without the upgrade, nothing else leads back to it.
    hud::PointBackInStep(*this, TutorialIndexEnum::UpgradeAbility, kFlyInDelaySeconds,
                         [this] { EndFlyIn(); });
}

void AbilityButton::OnDestroy() {
    if (!subscribed) return;
    // These removals mirror the AddObserver calls in Start, with the same topics and methods; a
    // subscription added there needs its pair here.
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP,
                                        Observer::Bind(this, &AbilityButton::ClosePopup));
    Observer::Instance().RemoveObserver(ObserverKey::ABILITY_COIN_CHANGED,
                                        Observer::Bind(this, &AbilityButton::PushNoti));
}

void AbilityButton::ClosePopup(const Observer::Payload& payload) {
    OnClosed(hud::ClosedPopupName(payload));
}

void AbilityButton::OnClosed(const std::string& popupName) {
    // Closing the ability dialog may leave the upgrade step undone, so the hint is requested
    // again. This name and kUpgradeRoomPopup differ, so one closing takes just one of the two
    // paths.
    if (popupName == kAbilityPopup) PointBackInUpgradeStep();
    if (popupName != kUpgradeRoomPopup) return;
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!tutorial || !save) return;
    tutorial->PassTutorial(TutorialIndexEnum::UnlockStorage);
    if (save->ObjectInformationLocalData()->GetObjectInformation(kRoomOfTheStep).level != kRoomLevelOfTheStep)
        return;
    if (!tutorial->CheckTutorial(TutorialIndexEnum::OpenAbilityPopup)) return;
    tutorial->HideTutorial();
    // Set before the delay, not inside the callback, so that it already holds during the
    // one-second wait.
    MainCharactersStateManager::SetIsStopMove(true);
    engine::Ref<AbilityButton> self(this);
    // The button may be gone a second later, so the callback holds a Ref and tests it, and it
    // fetches the tutorial controller anew.
    DelayedCall(kFlyInDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial) return;
        // The frame appears as the flight begins; the icon itself waits for EndFlyIn.
        hud::SetShown(hud::FrameImage(*self), true);
        tutorial->ShowPopupTutorial(engine::Localization::Translate("tutorial/unlocktitleabilities"),
                                    PopupPositionType::Top, false);
        tutorial->ShowTutorialButtonEffect(self->Image(), self->transform().position(), [self] {
            if (self) self->EndFlyIn();
        });
    });
}

// Ends the flight and also serves as the callback for PointBackInUpgradeStep, so it must not
// assume that a flight came before it.
void AbilityButton::EndFlyIn() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    hud::SetShown(Image(), true);
    if (!tutorial) return;
    tutorial->ShowTopUITutorial(transform().position() + hud::ScreenOffset(kHandOffset),
                                PopupPositionType::None, false, kHandScale, 0);
    engine::Ref<AbilityButton> self(this);
    tutorial->ShowMaskUI(
        Image(), true,
        [self] {
            if (self) self->OpenPopup();
        },
        1);
}

void AbilityButton::OpenPopup() {
    // The step is passed before the dialog is opened, and this is tried on each tap, not just the
    // one the tutorial leads to.
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->PassTutorial(TutorialIndexEnum::OpenAbilityPopup);
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<PlayerAbilityPopup>();
}

void AbilityButton::PushNoti(const Observer::Payload& /*payload*/) {
    if (!iconNotifi) return;
    engine::Image* shown = Image();
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    // A dot on a hidden button would float alone, so it goes off whenever the image is missing or
    // disabled, or there is no save to read.
    if (!shown || !shown->enabled() || !save) {
        iconNotifi->SetActive(false);
        return;
    }
    iconNotifi->SetActive(
        save->PlayerAbilitiesLocalData()->CheckCanUpgradeAbility(save->AbilityCoinLocalData()->data));
}
