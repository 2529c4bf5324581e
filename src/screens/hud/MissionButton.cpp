/*
 * Leads the player to a pay pad and runs the tutorial step that introduces the button. Start
 * restores the visibility from tutorial progress and subscribes to object changes; a change notice
 * then starts the hint, which goes through a delay, the fly-in, EndFlyIn and a mask whose tap ends
 * in OnClick, just as a normal tap does. Each delayed callback holds a Ref to the button and looks
 * the tutorial up again, because both may be gone when it runs.
 */
#include "screens/hud/MissionButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "player/camera/ViewrigDirectionController.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"
#include "world/progression/UnlockObject.h"

namespace {

constexpr float kHandScale = 1.5f;
const engine::Vec3 kHandOffset{-50, -50, 0};

}  // namespace

// Uses the image set on the field, or else looks it up on the button's own object and keeps it for
// later calls.
engine::Image* MissionButton::Image() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    return image.Get();
}

// Relies on GetNearPositions returning the pads nearest first, so the first one that passes
// HasUpgrade is the answer.
UnlockObject* MissionButton::NearestPayablePad(engine::Vec3 from, const std::vector<UnlockObject*>& pads) {
    for (UnlockObject* pad : Utils::GetNearPositions(from, pads))
        if (pad->HasUpgrade()) return pad;
    return nullptr;
}

void MissionButton::Start() {
    SetUpEvent([this] { OnClick(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                     Observer::Bind(this, &MissionButton::ChangeObjectInformation));
    subscribed = true;
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    const bool shown = tutorial && tutorial->CheckPassTutorial(TutorialIndexEnum::ClickMission);
    hud::SetShown(Image(), shown);
    hud::SetShown(hud::FrameImage(*this), shown);
}

void MissionButton::OnDestroy() {
    // Without a finished Start there is no subscription to remove.
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &MissionButton::ChangeObjectInformation));
}

void MissionButton::ChangeObjectInformation(const Observer::Payload& /*payload*/) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (isShowTutorial || !tutorial || !save || !tutorial->CheckTutorial(TutorialIndexEnum::ClickMission))
        return;
    // Level 0 is not enough: the area must have reached level 1 before the hint starts.
    if (save->ObjectInformationLocalData()->GetObjectInformation(kAreaOfTheStep).level <= 0) return;
    // Set before the delay, so that further change notices during the wait cannot start a second
    // fly-in. Nothing here resets it.
    isShowTutorial = true;
    engine::Ref<MissionButton> self(this);
    DelayedCall(kHintDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial) return;
        tutorial->ShowPopupTutorial(engine::Localization::Translate("tutorial/unlocktitledirection"),
                                    PopupPositionType::Top, false);
        tutorial->ShowTutorialButtonEffect(self->Image(), self->transform().position(), [self] {
            if (self) self->EndFlyIn();
        });
    });
}

// The image and frame hidden in Start are enabled first; the mask follows a moment later and is
// built around the now visible image.
void MissionButton::EndFlyIn() {
    hud::SetShown(hud::FrameImage(*this), true);
    hud::SetShown(Image(), true);
    engine::Ref<MissionButton> self(this);
    DelayedCall(kMaskDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial) return;
        engine::Image* unmask = tutorial->ShowMaskUI(
            self->Image(), true,
            [self] {
                if (self) self->OnClick();
            },
            1);
        // The hand is placed by the mask's own cut-out when there is one, and by the button
        // otherwise.
        const engine::Vec3 at = unmask ? unmask->transform().position() : self->transform().position();
        tutorial->ShowRightUITutorial(at + hud::ScreenOffset(kHandOffset), PopupPositionType::Right, false,
                                      kHandScale);
    });
}

void MissionButton::OnClick() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    // The step passes on the tap itself, even if no pad can be paid and nothing is shown.
    if (tutorial) tutorial->PassTutorial(TutorialIndexEnum::ClickMission);
    engine::World* world = engine::World::Current();
    if (!world || !tutorial) return;
    const std::vector<MainCharactersStateManager*> players =
        world->FindObjectsOfType<MainCharactersStateManager>();
    // With no player in the scene, distances are measured from the world origin.
    const engine::Vec3 from = players.empty() ? engine::Vec3(0) : players.front()->transform().position();
    UnlockObject* pad = NearestPayablePad(from, world->FindObjectsOfType<UnlockObject>());
    if (!pad) return;
    // The camera tour is optional; without its controller the arrow still points at the pad.
    if (auto* tour = SingletonSceneScript<ViewrigDirectionController>::TryInstance())
        tour->PushPosition(pad->gameObject(), kTourFieldOfView);
    tutorial->ShowMissionDirection(&pad->gameObject(), kArrowHideDistance);
}
