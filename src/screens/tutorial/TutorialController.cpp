/*
 * Tracks the tutorial's step and draws its hints. The step lives in the save's tutorial record,
 * which CheckTutorial and CheckPassTutorial read afresh; currentTutorial is a copy set by Start
 * and PassTutorial. The Show methods place a hand or a mask, and most also open the text bubble
 * through ShowPopupTutorial and can freeze the game's time. HideTutorial clears the shared hints
 * and restores the clock, and PassTutorial calls it before moving the record on.
 * currentTutorialObj holds the one spawned hand, which is destroyed before another takes its
 * place.
 */
#include "screens/tutorial/TutorialController.h"

#include <exception>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/SoundController.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/controller/MainCharactersStateManager.h"

namespace {

// Null without a save holder, so each caller tests the result before using it.
TutorialLocalData* Record() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->TutorialLocalData() : nullptr;
}

void PlaySound(SoundIDEnum id) {
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(id, 1);
}

// The copy shows the target's words too, when both have a label: the first text below
// the target goes to the first text below the copy.
void CopyLabel(engine::GameObject& target, engine::GameObject& copy) {
    auto* to = copy.GetComponentInChildren<engine::Text>(true);
    if (!to) return;
    const auto* from = target.GetComponentInChildren<engine::Text>();
    // A target without a label switches the copy's label off, so that words from an earlier target
    // do not stay on it.
    to->gameObject().SetActive(from != nullptr);
    if (!from) return;
    to->text = from->text;
    to->fontSize = from->fontSize;
    to->color = from->color;
    to->outline = from->outline;
    to->outlineColor = from->outlineColor;
    to->alignment = from->alignment;
}

std::string TutorialToken() {
    engine::World* world = engine::World::Current();
    engine::Platform* platform = world ? world->GetService<engine::Platform>() : nullptr;
    // The built-in token stands in when there is no world or no platform service, and is also the
    // default handed to the settings lookup.
    if (!platform) return TutorialController::kDefaultTutorialToken;
    return platform->settings().Get(TutorialController::kTutorialTokenSetting,
                                    TutorialController::kDefaultTutorialToken);
}

}  // namespace

void TutorialController::Start() {
    currentTutorial = static_cast<TutorialIndexEnum>(GetCurrentTutorial());
}

int TutorialController::GetCurrentTutorial() const {
    // Without the save holder there is no tutorial to play: it reads as finished.
    TutorialLocalData* record = Record();
    return record ? record->GetTutorialIndex() : kTutorialFinished;
}

bool TutorialController::CheckTutorial(TutorialIndexEnum index) const {
    return static_cast<int>(index) == GetCurrentTutorial();
}

// Strictly before the current step: at step 3 this holds for steps 0 to 2, while CheckTutorial
// holds for 3 alone.
bool TutorialController::CheckPassTutorial(TutorialIndexEnum index) const {
    return static_cast<int>(index) < GetCurrentTutorial();
}

void TutorialController::PassTutorial(TutorialIndexEnum index) {
    // Sent ahead of the step check, so it does not depend on ClickMission being the current step.
    if (index == TutorialIndexEnum::ClickMission) AdjustAnalytics::LogEvent(TutorialToken());
    // Only the current step can be passed; a repeated or late call for another step ends here and
    // leaves the record as it is.
    if (!CheckTutorial(index)) return;
    TutorialLocalData* record = Record();
    if (!record) return;
    // The old hints go before the record moves on, so that this cleanup cannot wipe hints put up
    // for the new step.
    HideTutorial();
    record->PassTutorial();
    currentTutorial = static_cast<TutorialIndexEnum>(record->GetTutorialIndex());
    const int step = static_cast<int>(index);
    FireBaseAnalytics::LogEventParams(EventAnalytics::TUTORIAL_COMPLETED + std::to_string(step),
                                      {{"step_id", step}});
    SocialEvents::LogAppEvent("fb_mobile_tutorial_completion", "fb_mobile_tutorial_completion",
                              "Completed tutorial!");
}

void TutorialController::SetTutorial(int index) {
    // Only the record is written. The Check methods see the new step at once because they read the
    // record, while currentTutorial keeps its value until the next PassTutorial or Start.
    if (TutorialLocalData* record = Record()) record->Save(index);
}

engine::Vec3 TutorialController::BubblePosition(PopupPositionType type) const {
    // The height is cut to a whole number and each division cuts again: 1081 gives 270 + 540 = 810
    // for Top and 540 for Middle.
    const int h = static_cast<int>(engine::Canvas::ScreenSize().y);
    // Whole pixels: three quarters and half of the screen's height.
    const int upperQuarter = h / 4 + h / 2, middle = h / 2;
    // The fixed heights are reference-layout units; on the screen they scale with the canvas.
    float units = 1;
    // A canvas scale of 2 doubles the fixed heights. A scale of zero or less counts as 1, so the
    // bubble does not drop to the screen's edge.
    if (tutorialInformationObj)
        if (const auto* canvas = tutorialInformationObj->GetComponentInParent<engine::Canvas>())
            units = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    switch (type) {
        case PopupPositionType::Top:
            return {0, static_cast<float>(upperQuarter), 0};
        case PopupPositionType::Middle:
            return {0, static_cast<float>(middle), 0};
        case PopupPositionType::Left:
        case PopupPositionType::Right:
            return {0, kSideBubbleY * units, 0};
        case PopupPositionType::Bottom:
            return {0, kBottomBubbleY * units, 0};
        default:
            return {0, 0, 0};
    }
}

void TutorialController::ShowPopupTutorial(const std::string& content, PopupPositionType type,
                                           bool isStopTime) {
    // Set even for an empty text, so a hint without words still counts as a tutorial being shown.
    isShowTutorial = true;
    if (content.empty()) return;
    PlaySound(SoundIDEnum::ID_3);
    isShowPopup = true;
    if (tutorialInformationObj) {
        tutorialInformationObj->SetActive(true);
        tutorialInformationObj->transform().SetPosition(BubblePosition(type));
    }
    // If time is not to stop, the game runs at the opening scale while the bubble grows, and the
    // tween's end brings it back to normal. With isStopTime the clock is left alone here, and the
    // calling Show method freezes it afterwards.
    if (!isStopTime) ChangeTimeScale(kOpeningTimeScale, kOpeningFixedStep);
    if (tutorialInformationObj) {
        // The bubble has to open even while game time stands still, hence SetUpdate(true). The
        // link ties the tween to this component, which its callback uses.
        tutorialPopupTween =
            engine::Tweens::Scale(tutorialInformationObj->transform(), 1.0f, kBubbleOpenSeconds)
                .SetUpdate(true)
                .SetLink(*this)
                .OnComplete([this, isStopTime] {
                    isShowPopup = false;
                    if (!isStopTime) ChangeTimeScale(kNormalTimeScale, kNormalFixedStep);
                });
    } else if (!isStopTime) {
        // Without a bubble there is no tween whose end would restore the clock, so it is restored
        // here.
        ChangeTimeScale(kNormalTimeScale, kNormalFixedStep);
    }
    if (!tutorialText) return;
    // Emptied first, so that the typing starts from nothing and not from the previous step's
    // words.
    tutorialText->text.clear();
    // The tween's functions share this Ref and test it on each use, since the label may be gone
    // before the typing ends.
    engine::Ref<engine::Text> text = tutorialText;
    tutorialTextTween = engine::Tweens::Text(
        *this, [text] { return text ? text->text : std::string(); },
        [text](const std::string& value) {
            if (text) text->text = value;
        },
        content, kTypingSeconds, true);
}

void TutorialController::ShowPopupTutorial(PopupPositionType type, bool isStopTime) {
    if (type == PopupPositionType::None) return;
    const int step = GetCurrentTutorial();
    // The step serves as an index into the text list, so one outside it shows nothing: with five
    // texts only steps 0 to 4 pass.
    if (step < 0 || step >= static_cast<int>(tutorialTextInformation.size())) return;
    if (tutorialTextInformation[step].empty()) return;  // a step without a text of its own
    const std::string text = engine::Localization::Translate(tutorialTextInformation[step]);
    // PlayerTutorial opens no bubble: returning here leaves the sound, the clock and the shown
    // flags untouched.
    if (type == PopupPositionType::PlayerTutorial) return;
    ShowPopupTutorial(text, type, isStopTime);
}

void TutorialController::HidePopupTutorial() {
    if (!tutorialInformationObj) return;
    engine::Transform& bubble = tutorialInformationObj->transform();
    const engine::Vec3 scale = bubble.localScale();
    // Only the width goes to zero. The object stays active and keeps its other scales, and the
    // next ShowPopupTutorial scales it up again.
    bubble.SetLocalScale({0, scale.y, scale.z});
}

void TutorialController::DestroyCurrentHand() {
    if (!currentTutorialObj) return;
    currentTutorialObj->SetActive(false);
    engine::World::Current()->Destroy(currentTutorialObj.Get());
    // Cleared so that a second call returns at the first test and PlaceHand does not touch the
    // destroyed hand.
    currentTutorialObj = nullptr;
}

void TutorialController::PlaceHand(engine::GameObject* hand, engine::Vec3 position, bool stopTime,
                                   float scale) {
    if (hand) {
        hand->transform().SetPosition(position);
        // The scale goes to the spawned hand, not to `hand`. For a spawned hand the two are the
        // same object; callers with a hand of their own scale and show it before calling.
        if (currentTutorialObj) {
            currentTutorialObj->transform().SetLocalScale(engine::Vec3(scale));
            currentTutorialObj->SetActive(true);
        }
    }
    // Done even without a hand, and after the bubble was started, because ShowPopupTutorial leaves
    // the freezing to its caller.
    if (stopTime) ChangeTimeScale(0, 0);
}

void TutorialController::ShowTopUITutorial(engine::Vec3 position, PopupPositionType type, bool stopTime,
                                           float scale, float delayTime) {
    DestroyCurrentHand();
    // Real time, and not cancelled by a HideTutorial meanwhile.
    DelayedCall(delayTime, [this, position, type, stopTime, scale] {
        if (!tapToTopUIBlueprint) return;
        // The new hand becomes a sibling of tapToTopUIObj, so it is drawn in the same layer;
        // without that object it gets no parent.
        engine::Transform* parent = tapToTopUIObj ? tapToTopUIObj->transform().parent() : nullptr;
        // Another hand may have been spawned during the delay. Overwriting the reference without
        // this call would leave that hand on the screen with nothing to remove it.
        DestroyCurrentHand();
        currentTutorialObj = engine::World::Current()->Instantiate(*tapToTopUIBlueprint, parent);
        ShowPopupTutorial(type, stopTime);
        PlaceHand(currentTutorialObj.Get(), position, stopTime, scale);
    });
}

void TutorialController::ShowRightUITutorial(engine::Vec3 position, PopupPositionType type, bool stopTime,
                                             float scale) {
    DestroyCurrentHand();
    // Without a blueprint the call only removes the old hand: no text is shown and time is not
    // frozen.
    if (!tapToRightUIBlueprint) return;
    engine::Transform* parent = tapToRightUIObj ? tapToRightUIObj->transform().parent() : nullptr;
    currentTutorialObj = engine::World::Current()->Instantiate(*tapToRightUIBlueprint, parent);
    ShowPopupTutorial(type, stopTime);
    PlaceHand(currentTutorialObj.Get(), position, stopTime, scale);
}

void TutorialController::ShowTopGameObjTutorial(engine::Vec3 position, PopupPositionType type, bool stopTime,
                                                bool isBlock, float scale) {
    // This comes first because it also switches the button block off and sets the clock back to
    // normal; the block, the text and the freeze asked for here would otherwise be undone.
    HideTutorial();
    if (blockButtonObj) blockButtonObj->SetActive(isBlock);
    if (tapToTopGameBlueprint)
        currentTutorialObj =
            engine::World::Current()->Instantiate(*tapToTopGameBlueprint, position, engine::Quat(1, 0, 0, 0));
    ShowPopupTutorial(type, stopTime);
    PlaceHand(currentTutorialObj.Get(), position, stopTime, scale);
}

void TutorialController::ShowRightGameObjTutorial(engine::Vec3 position, PopupPositionType type,
                                                  bool stopTime, bool isBlock, float scale) {
    if (blockButtonObj) blockButtonObj->SetActive(isBlock);
    ShowPopupTutorial(type, stopTime);
    // This hand is moved itself, so it is also the one that is scaled and shown.
    if (tapToRightGameObj) {
        tapToRightGameObj->transform().SetLocalScale(engine::Vec3(scale));
        tapToRightGameObj->SetActive(true);
    }
    PlaceHand(tapToRightGameObj.Get(), position, stopTime, scale);
}

void TutorialController::ShowTutorial(engine::GameObject* tutorialObj, engine::Vec3 position,
                                      PopupPositionType type, bool stopTime, float scale) {
    ShowPopupTutorial(type, stopTime);
    // The object belongs to the caller and is not kept in currentTutorialObj, so HideTutorial does
    // not hide it unless it is one of this controller's own hands.
    if (tutorialObj) {
        tutorialObj->transform().SetLocalScale(engine::Vec3(scale));
        tutorialObj->SetActive(true);
    }
    PlaceHand(tutorialObj, position, stopTime, scale);
}

// Lays the mask over the screen and places a marker and, if asked, a clickable copy of the target
// on it. Returns the marker, or null without a mask object or an image; with a null image the mask
// itself still appears.
engine::Image* TutorialController::ShowMaskUI(engine::Image* image, bool isShowMaskUI, UiAction buttonAction,
                                              float scaleOffset) {
    if (!maskUIObj) return nullptr;
    // The marker is made on first use and then reused. Both its anchors lie at (0, 0), so the
    // anchored position set below counts from that corner of its parent.
    if (!unmaskImage) {
        engine::GameObject* made = engine::CreateUiObject("Unmask", &maskUIObj->transform());
        engine::RectTransform::Of(*made).SetAnchors({0, 0}, {0, 0});
        auto* marker = made->AddComponent<engine::Image>();
        marker->color = engine::Color::Hex(0xFFFFFF, 0);  // a marker: the copy above shows the target
        marker->raycastTarget = false;
        unmaskImage = marker;
    }
    maskUIObj->SetActive(true);
    if (!image) return nullptr;

    engine::RectTransform& target = engine::RectTransform::Of(image->gameObject());
    engine::RectTransform& marker = engine::RectTransform::Of(unmaskImage->gameObject());
    unmaskImage->sprite = image->sprite;
    marker.SetSizeDelta(target.size());
    marker.SetAnchoredPosition(Utils::GetScreenPoint(image->gameObject()));
    engine::Transform* layerParent = maskUIObj->transform().parent();
    // The marker moves out of the mask object before the children are counted, so that the count
    // and GetChild(0) below concern the copy and not the marker. HideTutorial moves it back.
    marker.transform().SetParent(layerParent, true);
    marker.transform().SetAsFirstSibling();
    unmaskImage->gameObject().SetActive(true);

    if (maskUIObj->transform().childCount() == 0) return unmaskImage.Get();
    engine::GameObject& copy = maskUIObj->transform().GetChild(0)->gameObject();
    copy.SetActive(isShowMaskUI);
    auto* copyButton = copy.GetComponent<UIButton>();
    if (isShowMaskUI) {
        if (auto* copyImage = copy.GetComponent<engine::Image>()) {
            copyImage->sprite = image->sprite;
            copyImage->type = image->type;
            copyImage->color = image->color;
        }
        engine::RectTransform::Of(copy).SetSizeDelta(target.size());
        CopyLabel(image->gameObject(), copy);
        copy.transform().SetLocalScale(engine::Vec3(scaleOffset));
        // Taken from the marker, which already stands on the target, so the copy covers the target
        // whatever its own parent is.
        copy.transform().SetPosition(unmaskImage->transform().position());
        // The copy takes the click in the target's place: it plays the sound and then runs the
        // given action, which may be empty.
        if (copyButton)
            copyButton->SetUpEvent(
                [action = std::move(buttonAction)] {
                    PlaySound(SoundIDEnum::ID_2);
                    if (action) action();
                },
                true);
    } else if (copyButton) {
        // A hidden copy gets an empty handler, so that the action of an earlier step cannot run
        // from it.
        copyButton->SetUpEvent([] {}, true);
    }
    return unmaskImage.Get();
}

void TutorialController::ShowDragTutorial(engine::Vec3 startPosition, engine::Vec3 targetPosition,
                                          bool stopTime) {
    // The earlier loop has no end of its own; left running, it would pull the same object along
    // with the new one.
    dragTween.Kill(true);
    if (dragTopGameObj) {
        dragTopGameObj->transform().SetPosition(startPosition);
        dragTopGameObj->SetActive(true);
        dragTween = engine::Tweens::Move(dragTopGameObj->transform(), targetPosition, kDragSeconds)
                        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart)
                        .SetUpdate(true)
                        .SetLink(*this);
    }
    if (blockButtonObj) blockButtonObj->SetActive(true);
    ShowPopupTutorial(PopupPositionType::Bottom, stopTime);
    // The freeze is set here because ShowPopupTutorial leaves the clock alone when stopTime is
    // true; the drag loop uses SetUpdate(true) to keep moving meanwhile.
    if (stopTime) ChangeTimeScale(0, 0);
}

void TutorialController::ShowBlockNavigation(bool isBlock) {
    if (blockButtonObj) blockButtonObj->SetActive(isBlock);
}

void TutorialController::ShowTutorialButtonEffect(engine::Image* buttonImage, engine::Vec3 targetPosition,
                                                  UiAction endAction) {
    if (!buttonTutorial) {
        // Without the flying image there is nothing to wait for, so the end action runs at once
        // and the caller's sequence goes on.
        if (endAction) endAction();
        return;
    }
    engine::Transform& flyer = buttonTutorial->transform();
    // An earlier flight left the image at its target, so scale and position are reset before it is
    // shown again.
    flyer.SetLocalScale(engine::Vec3(1));
    flyer.SetLocalPosition({0, 0, 0});
    if (buttonImage) {
        buttonTutorial->sprite = buttonImage->sprite;
        engine::RectTransform::Of(buttonTutorial->gameObject())
            .SetSizeDelta(engine::RectTransform::Of(buttonImage->gameObject()).size());
    }
    buttonTutorial->gameObject().SetActive(true);
    engine::Ref<engine::Image> image = buttonTutorial;
    // The flight is a chain: the punch runs first, then the shrink and the move start together,
    // and the end of the move hides the image and runs endAction.
    engine::Tweens::PunchScale(flyer, engine::Vec3(3), kFlyInPunchSeconds, 2, 0)
        .SetEase(engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this, image, targetPosition, endAction = std::move(endAction)] {
            if (!image) return;
            engine::Tweens::Scale(image->transform(), 1.0f, kFlyInShrinkSeconds).SetLink(*this);
            engine::Tweens::Move(image->transform(), targetPosition, kFlyInMoveSeconds)
                .SetLink(*this)
                .OnComplete([image, endAction] {
                    if (image) image->gameObject().SetActive(false);
                    if (endAction) endAction();
                });
        });
}

void TutorialController::ShowMissionDirection(engine::GameObject* target, float hideDistance) {
    // A null target is ignored, which leaves an arrow already showing as it is.
    if (missionDirectionController && target)
        missionDirectionController->ShowMissionDirection(*target, hideDistance);
}

void TutorialController::HideMissionDirection() {
    if (missionDirectionController) missionDirectionController->HideMissionDirection();
}

void TutorialController::ChangeTimeScale(float timeScale, float deltaTime) {
    // Scale and fixed step change as a pair, so a freeze made with (0, 0) has to be ended by a
    // call that gives both normal values.
    engine::Time::SetTimeScale(timeScale);
    engine::Time::SetFixedDeltaTime(deltaTime);
}

void TutorialController::ShowPlayerTutorial(const std::string& /*tutorialContent*/) {}

void TutorialController::HidePlayerTutorial() {}

void TutorialController::HideTutorial() {
    // An exception is logged and goes no further, so PassTutorial can still move the record on;
    // the steps after the failing one are skipped.
    try {
        DestroyCurrentHand();
        ChangeTimeScale(kNormalTimeScale, kNormalFixedStep);
        isShowTutorial = false;
        // Completed before the bubble is collapsed below: finishing the opening tween sets the
        // full scale, and in the other order the bubble would be left open.
        tutorialPopupTween.Complete();
        tutorialTextTween.Complete();
        // Zero width is the closed state, from which the next opening tween grows the bubble back
        // to 1.
        if (tutorialInformationObj) tutorialInformationObj->transform().SetLocalScale({0, 1, 1});
        if (tapToTopGameObj) tapToTopGameObj->SetActive(false);
        if (tapToTopUIObj) tapToTopUIObj->SetActive(false);
        if (playerTutorialText) playerTutorialText->SetActive(false);
        HideMissionDirection();
        if (maskUIObj) maskUIObj->SetActive(false);
        if (blockButtonObj) blockButtonObj->SetActive(false);
        if (unmaskImage && maskUIObj) {
            // Undoes the move made by ShowMaskUI, keeping the marker's place in the world, so that
            // it rests under the mask object until the next use.
            unmaskImage->transform().SetParent(&maskUIObj->transform(), true);
            unmaskImage->gameObject().SetActive(false);
        }
        // The player may walk again after every full cleanup. A hint that has to hold the player
        // must therefore set the stop after calling anything that passes through here, such as
        // ShowTopGameObjTutorial.
        MainCharactersStateManager::SetIsStopMove(false);
    } catch (const std::exception& error) {
        engine::log::Error("Ending the tutorial's hints failed: {}", error.what());
    }
}
