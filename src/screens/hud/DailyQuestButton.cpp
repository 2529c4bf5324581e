/*
 * Brings in the daily quest button once a given room reaches a given level, and opens the quest
 * dialog from it. Start shows or hides the button by tutorial progress, subscribes to object
 * changes and then runs the handler once for the present state. The handler makes the quest step
 * current if needed and starts the flight; EndFlyIn shows the button with a hand and a mask, and
 * OpenPopup passes the step.
 */
#include "screens/hud/DailyQuestButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"

namespace {

constexpr float kHandScale = 1.5f;
const engine::Vec3 kHandOffset{-50, -50, 0};

}  // namespace

// An assigned image wins; otherwise the one on this object is looked up and kept. It may be null.
engine::Image* DailyQuestButton::Image() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    return image.Get();
}

void DailyQuestButton::Start() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    // Only a step already passed shows the button at start; while the step is still current,
    // EndFlyIn shows it.
    const bool shown = tutorial && tutorial->CheckPassTutorial(TutorialIndexEnum::OpenDailyQuest);
    hud::SetShown(Image(), shown);
    hud::SetShown(hud::FrameImage(*this), shown);
    if (notifyObj) notifyObj->SetActive(false);
    SetUpEvent([this] { OpenPopup(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                     Observer::Bind(this, &DailyQuestButton::ChangeObjectInformation));
    subscribed = true;
    // The room may have reached its level before this button subscribed, so the check cannot wait
    // for the next change.
    ChangeObjectInformation({});
}

void DailyQuestButton::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &DailyQuestButton::ChangeObjectInformation));
}

void DailyQuestButton::ChangeObjectInformation(const Observer::Payload& /*payload*/) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!tutorial || !save) return;
    // The payload is ignored: any object's change leads here, and the room's level is read from
    // the save instead.
    if (save->ObjectInformationLocalData()->GetObjectInformation(kRoomOfTheStep).level != kRoomLevelOfTheStep)
        return;
    // If the step is neither passed nor current, its number is written to the tutorial record so
    // that the next check can find it current. A passed step is left alone, which keeps the
    // tutorial from being set back.
    if (!tutorial->CheckPassTutorial(TutorialIndexEnum::OpenDailyQuest) &&
        !tutorial->CheckTutorial(TutorialIndexEnum::OpenDailyQuest))
        save->TutorialLocalData()->Save(static_cast<int>(TutorialIndexEnum::OpenDailyQuest));
    if (!tutorial->CheckTutorial(TutorialIndexEnum::OpenDailyQuest)) return;
    tutorial->HideTutorial();
    // The flight ends later, so its callback holds a Ref and does nothing if the button has gone
    // by then.
    engine::Ref<DailyQuestButton> self(this);
    tutorial->ShowTutorialButtonEffect(Image(), transform().position(), [self] {
        if (self) self->EndFlyIn();
    });
}

void DailyQuestButton::EndFlyIn() {
    // Icon and frame appear before the controller is tested, so the button becomes visible even
    // without a tutorial controller.
    hud::SetShown(Image(), true);
    hud::SetShown(hud::FrameImage(*this), true);
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial) return;
    tutorial->ShowRightUITutorial(transform().position() + hud::ScreenOffset(kHandOffset),
                                  PopupPositionType::None, false, kHandScale);
    // The mask's tap can also come after this button is destroyed, hence a second checked Ref.
    engine::Ref<DailyQuestButton> self(this);
    tutorial->ShowMaskUI(
        Image(), true,
        [self] {
            if (self) self->OpenPopup();
        },
        1);
}

void DailyQuestButton::OpenPopup() {
    // The step is passed before the dialog opens, whether the tap came through the mask or the
    // button itself.
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->PassTutorial(TutorialIndexEnum::OpenDailyQuest);
    hud::OpenPopup(kQuestPopup);
}
