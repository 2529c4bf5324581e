/*
 * Drives the tutorial controller inside a running HUD and checks its step counter, text bubble,
 * pointing hands, mask and button fly-in. A test usually puts the controller in a step with
 * SetStep, calls it directly, lets Frame or Seconds pass, and then reads the scene objects, the
 * save or the logged events. The hints work on global state: the time scale, the fixed time step
 * and the flag that stops the player. Several tests therefore check that ending a hint gives that
 * state back. Seconds counts real time, which differs from game time whenever a hint has slowed or
 * frozen the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../HudFixture.h"
#include "core/bus/Observer.h"
#include "engine/device/DesktopEventServices.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace hudtest {
namespace {

class TutorialControllerTest : public HudFixture {
  protected:
    // Matches the whole event string against everything logged so far, so a test that cares about
    // one call has to clear the list before it.
    bool Logged(const std::string& event) const {
        return std::count(analytics->events.begin(), analytics->events.end(), event) > 0;
    }
    // An active bubble at scale zero still counts as hidden, because the opening grows it from
    // nothing; a check made too early reports false.
    bool BubbleShown() const {
        return Active(tutorial->tutorialInformationObj) &&
               tutorial->tutorialInformationObj->transform().localScale().x > 0;
    }
};

// One row holds the step the game is in, the step a caller claims to have finished, and the step
// expected afterwards. When after equals current, the call must have been ignored.
struct PassCase {
    int current;
    TutorialIndexEnum asked;
    int after;
};

class PassingSteps : public TutorialControllerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassingSteps, OnlyTheCurrentStepPassesAndOnlyAPassIsLogged) {
    SetStep(GetParam().current);
    // Drops what was logged up to here, so a match below can only come from the PassTutorial call.
    analytics->events.clear();
    tutorial->PassTutorial(GetParam().asked);
    EXPECT_EQ(Step(), GetParam().after);
    // A pass is recognised by the changed step, so the rows need no flag of their own. {6,
    // FocusFrontDesk, 7} expects tutorial_completed_id_6 in the log, while {6, Movement, 6}
    // expects no tutorial_completed_id_1.
    const bool passed = GetParam().after != GetParam().current;
    const std::string event = "tutorial_completed_id_" + std::to_string(static_cast<int>(GetParam().asked));
    EXPECT_EQ(Logged(event), passed);
    if (passed) {
        EXPECT_EQ(tutorial->currentTutorial, static_cast<TutorialIndexEnum>(Step()));
    }
}

// The rows cover a first pass, a step asked too early, a step asked too late, and the end: 17
// passes to 18, and asking for the same step again leaves 18 alone.
INSTANTIATE_TEST_SUITE_P(Tutorial, PassingSteps,
                         ::testing::Values(PassCase{0, TutorialIndexEnum::Introduction, 1},
                                           PassCase{1, TutorialIndexEnum::Movement, 2},
                                           PassCase{1, TutorialIndexEnum::FocusFrontDesk,
                                                    1},  // the desk asks for 6, then 1
                                           PassCase{6, TutorialIndexEnum::FocusFrontDesk, 7},
                                           PassCase{6, TutorialIndexEnum::Movement, 6},
                                           PassCase{3, TutorialIndexEnum::UnlockRoom2, 3},
                                           PassCase{17, TutorialIndexEnum::ClickMission, 18},
                                           PassCase{18, TutorialIndexEnum::ClickMission, 18}));

TEST_F(TutorialControllerTest, TheStepIsSavedAndSurvivesARestart) {
    SetStep(TutorialIndexEnum::CleanRoom);
    tutorial->PassTutorial(TutorialIndexEnum::CleanRoom);
    // Reads the store and not the controller, so a step kept only in memory would fail. The save
    // holds the step to resume in as text: passing step 3 writes "4".
    EXPECT_EQ(engine::PlayerPrefs::GetString("TutorialSave"), "4");
}

// The finished value lies one past the last step, so each real step, 0 to 17, must count as passed
// and none as current. The PassTutorial calls inside the loop must change nothing, or the counter
// would run past the end and show up in the last check.
TEST_F(TutorialControllerTest, AFinishedTutorialPassesEveryStepAndHoldsNone) {
    SetStep(kTutorialFinished);
    for (int step = 0; step < kTutorialFinished; ++step) {
        const auto index = static_cast<TutorialIndexEnum>(step);
        EXPECT_FALSE(tutorial->CheckTutorial(index)) << step;
        EXPECT_TRUE(tutorial->CheckPassTutorial(index)) << step;
        tutorial->PassTutorial(index);
    }
    EXPECT_EQ(Step(), kTutorialFinished);
}

TEST_F(TutorialControllerTest, PassingEndsEveryHintBeforeTheNewStepIsAnnounced) {
    SetStep(TutorialIndexEnum::CleanRoom);
    tutorial->ShowTopGameObjTutorial({0, 4, 0}, PopupPositionType::None, true, true, 7.5f);
    tutorial->ShowMaskUI(nullptr, true, nullptr, 1);
    tutorial->ShowMissionDirection(desk, 2);
    MainCharactersStateManager::SetIsStopMove(true);
    // Proves that the game really stood still before the pass. Without this, the later check for a
    // time scale of 1 could succeed with nothing having been restored.
    ASSERT_EQ(engine::Time::timeScale(), 0);

    // Each field starts at a value that fails its check below, so a listener that is not called
    // cannot pass by accident.
    struct Seen {
        int step = -1;
        bool frozen = true, hand = true, mask = true, block = true, arrowShown = true;
        float timeScale = 0;
    } seen;
    // The state is recorded during the notification and not after PassTutorial returns. Listeners
    // may put up the new step's hints at this moment, and a cleanup that ran later would take
    // those down again. The payload must hold an int, since any_cast throws for another type.
    auto listener = Observer::Bind(this, [&](const Observer::Payload& payload) {
        seen.step = std::any_cast<int>(payload);
        seen.frozen = MainCharactersStateManager::IsStopMove();
        seen.hand = HandShown();
        seen.mask = Active(tutorial->maskUIObj);
        seen.block = Active(tutorial->blockButtonObj);
        seen.arrowShown = direction->isShow;
        seen.timeScale = engine::Time::timeScale();
    });
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX, listener);
    tutorial->PassTutorial(TutorialIndexEnum::CleanRoom);
    // The listener refers to a local variable and to this fixture, so it has to leave the shared
    // hub before both are gone.
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX, listener);

    EXPECT_EQ(seen.step, 4);
    EXPECT_FALSE(seen.frozen);
    EXPECT_FALSE(seen.hand);
    EXPECT_FALSE(seen.mask);
    EXPECT_FALSE(seen.block);
    EXPECT_FALSE(seen.arrowShown);
    EXPECT_EQ(seen.timeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// IsShowTutorial and the visible bubble are separate facts. With an empty text the controller
// reports a hint as shown, yet it opens no bubble and leaves the time scale at 1.
TEST_F(TutorialControllerTest, ABubbleWithoutTextShowsNothingButCountsAsShown) {
    tutorial->ShowPopupTutorial("", PopupPositionType::Top, false);
    EXPECT_TRUE(tutorial->IsShowTutorial());
    EXPECT_FALSE(Active(tutorial->tutorialInformationObj));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TutorialControllerTest, ABubbleSlowsTimeWhileItOpensInRealTimeAndTypesItsTextInGameTime) {
    // The last argument, false, lets the bubble change the time scale. The slowdown is in force
    // when the call returns, before a frame has run, and the fixed time step changes along with
    // it.
    tutorial->ShowPopupTutorial("Clean the room!", PopupPositionType::Top, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    const float y = tutorial->tutorialInformationObj->transform().position().y;
    // Top is three quarters of the screen height: 480 + 960 = 1440.
    EXPECT_FLOAT_EQ(y, 1920 / 4 + 1920 / 2);
    Seconds(0.3);  // real seconds: the opening is over
    EXPECT_TRUE(BubbleShown());
    EXPECT_FLOAT_EQ(tutorial->tutorialInformationObj->transform().localScale().x, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    // Typing follows game time, so it is waited for only after the scale is back at 1. Another 0.8
    // seconds is enough for the 15 characters.
    Seconds(0.8);
    EXPECT_EQ(tutorial->tutorialText->text, "Clean the room!");
}

TEST_F(TutorialControllerTest, ABubbleThatLeavesTimeAloneKeepsAFreezeOn) {
    // The freeze comes first, and the bubble's last argument is true, so the bubble must neither
    // slow the game nor release it when its opening ends. An opening counted in game time would
    // stay at its first frame here.
    tutorial->ChangeTimeScale(0, 0);
    tutorial->ShowPopupTutorial("Tap to charge your skill!", PopupPositionType::Bottom, true);
    Seconds(0.5);
    EXPECT_TRUE(BubbleShown()) << "the opening counts real time";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(tutorial->tutorialInformationObj->transform().position().y, 150);
}

TEST_F(TutorialControllerTest, FixedBubblePlacesFollowTheScreensScale) {
    input->SetScreenSize(540, 960);
    Frame();
    tutorial->ShowPopupTutorial("Tap here!", PopupPositionType::Right, false);
    EXPECT_FLOAT_EQ(tutorial->tutorialInformationObj->transform().position().y, 270);
    tutorial->ShowPopupTutorial("Tap here!", PopupPositionType::Top, false);
    // The same fractions on a screen 960 high give 240 + 480 = 720, half of the 1440 expected at
    // 1920. The second call moves the bubble that is already open.
    EXPECT_FLOAT_EQ(tutorial->tutorialInformationObj->transform().position().y, 960 / 4 + 960 / 2);
}

TEST_F(TutorialControllerTest, StepTextsShowOnlyForStepsThatHaveOne) {
    // The list is indexed by the current step, so two entries serve steps 0 and 1 only. This
    // overload takes no text and shows the one found under the step's key.
    tutorial->tutorialTextInformation = {"", "tutorial/cleaning"};
    SetStep(1);
    tutorial->ShowPopupTutorial(PopupPositionType::Middle, false);
    Seconds(1.2);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(tutorial->tutorialText->text, "Clean the room!");
    // Closes the bubble of step 1 first; otherwise BubbleShown could still report it in the loop
    // below.
    tutorial->HideTutorial();

    for (int step : {0, 2, 5}) {  // an empty key, and steps beyond the list
        SetStep(step);
        tutorial->ShowPopupTutorial(PopupPositionType::Middle, false);
        Seconds(0.5);
        EXPECT_FALSE(BubbleShown()) << step;
    }
    // Step 1 is known to have a text, so only the popup type can be what keeps the bubble hidden
    // here.
    SetStep(1);
    tutorial->ShowPopupTutorial(PopupPositionType::PlayerTutorial, false);
    Seconds(0.5);
    EXPECT_FALSE(BubbleShown()) << "the text above the player is never shown";
}

TEST_F(TutorialControllerTest, AWorldHandEndsEveryOtherHintButAUiHandReplacesOnlyTheHand) {
    // The mask tells the two kinds of hand apart: it must outlive both UI hands shown next and
    // disappear with the world hand further down.
    tutorial->ShowMaskUI(nullptr, true, nullptr, 1);
    tutorial->ShowRightUITutorial({300, 400, 0}, PopupPositionType::None, false, 1.5f);
    tutorial->ShowTopUITutorial({500, 600, 0}, PopupPositionType::None, false, 1.5f, 0);
    Seconds(0.1);
    EXPECT_EQ(HandCopies(), 1u);
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    EXPECT_EQ(tutorial->currentTutorialObj->name(), "HandTop");
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().x, 500);

    tutorial->ShowTopGameObjTutorial({1, 4, 2}, PopupPositionType::None, false, false, 7.5f);
    Frame();
    EXPECT_EQ(HandCopies(), 1u);
    EXPECT_FALSE(Active(tutorial->maskUIObj));
    EXPECT_EQ(tutorial->currentTutorialObj->name(), "HandWorld");
    EXPECT_EQ(tutorial->currentTutorialObj->transform().parent(), nullptr) << "world hands stand at the root";
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().y, 4);
}

TEST_F(TutorialControllerTest, ADelayedUiHandComesInRealTimeEvenAfterAHideAndCanFreezeTime) {
    // At this scale a delay in game time would have counted 0.004 seconds by the time of the hide.
    // Even at full speed afterwards it would reach only about 0.504 of the 0.8 seconds, so the
    // hand seen after 0.9 real seconds shows that the delay ignores the time scale. It also shows
    // that HideTutorial does not cancel a waiting hand.
    tutorial->ChangeTimeScale(0.01f, 0.02f);
    tutorial->ShowTopUITutorial({500, 600, 0}, PopupPositionType::None, true, 1.5f, 0.8f);
    Seconds(0.4);
    tutorial->HideTutorial();
    EXPECT_FALSE(HandShown());
    Seconds(0.5);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "a hand with stop time freezes the game";
    // This hide meets a visible hand that froze the game. The scale goes to 1, not back to the
    // 0.01 set at the start.
    tutorial->HideTutorial();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frame();
    EXPECT_EQ(HandCopies(), 0u);
}

TEST_F(TutorialControllerTest, AHandShownWhileADelayedOneWaitsMakesWayForIt) {
    tutorial->ShowTopUITutorial({500, 600, 0}, PopupPositionType::None, false, 1.5f, 0.5f);
    tutorial->ShowRightUITutorial({300, 400, 0}, PopupPositionType::None, false, 1.5f);
    Frame();
    // A hand still waiting for its delay is not counted, so the one copy here is the right hand.
    // At 0.6 seconds the waiting hand arrives and takes its place.
    EXPECT_EQ(HandCopies(), 1u);
    Seconds(0.6);
    EXPECT_EQ(HandCopies(), 1u) << "one hand at a time";
    EXPECT_EQ(tutorial->currentTutorialObj->name(), "HandTop");
}

TEST_F(TutorialControllerTest, TheMaskCopiesTheTargetAndItsClickDoesWhatTheButtonWould) {
    // Without a target there is no marker to return, but the mask comes up all the same, so a null
    // result does not mean that nothing is shown.
    EXPECT_EQ(tutorial->ShowMaskUI(nullptr, true, nullptr, 1), nullptr);
    EXPECT_TRUE(Active(tutorial->maskUIObj)) << "the mask stays shown without a target";

    GameObject* target = engine::CreateUiObject("Target", &parts.hud->transform());
    engine::RectTransform::Of(*target).Place({0, 0}, {300, 500}, {240, 140});
    // The target gets an image and no button, so the click counted below can only come from the
    // action handed to ShowMaskUI.
    auto* image = target->AddComponent<engine::Image>();
    int clicks = 0;
    Frame();
    engine::Image* marker = tutorial->ShowMaskUI(
        image, true, [&clicks] { ++clicks; }, 1);
    ASSERT_NE(marker, nullptr);
    Frame();
    const Vec3 at = marker->transform().position();
    EXPECT_NEAR(at.x, 300 + 120, 1) << "the centre of the target";
    EXPECT_NEAR(at.y, 500 + 70, 1);
    EXPECT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(clicks, 1);

    tutorial->HideTutorial();
    Frame();
    // After the hide the mask's button must be out of reach, or a later tap would run the old
    // action again.
    EXPECT_FALSE(TapButton("MaskButton"));
    EXPECT_EQ(marker->transform().parent(), &tutorial->maskUIObj->transform()) << "back under the mask";
}

TEST_F(TutorialControllerTest, TheLastStepLogsItsAttributionEventOnEveryCall) {
    std::vector<std::string> tracked;
    // The three calls for ClickMission come in three situations: too early, in its own step, and
    // after the end. Only the second moves the counter, but each one writes the attribution event,
    // which gives the three lines counted below. The completion event in the analytics log follows
    // the other rule and needs a real pass.
    SetStep(TutorialIndexEnum::Battle);
    // The desktop attribution service writes its events to a file in the data folder.
    tutorial->PassTutorial(TutorialIndexEnum::ClickMission);
    SetStep(TutorialIndexEnum::ClickMission);
    tutorial->PassTutorial(TutorialIndexEnum::ClickMission);
    tutorial->PassTutorial(TutorialIndexEnum::ClickMission);
    Frame();
    // The events file identifies the event by a hash of its token, so the lines are searched for
    // that hash. A line counts once.
    const std::string hash =
        engine::DesktopAttributionService::TokenHash(TutorialController::kDefaultTutorialToken);
    std::ifstream file(folder / engine::Platform::kEventsFile);
    std::string line;
    while (std::getline(file, line))
        if (line.find(hash) != std::string::npos) tracked.push_back(line);
    EXPECT_EQ(tracked.size(), 3u);
    EXPECT_EQ(Step(), kTutorialFinished);
}

TEST_F(TutorialControllerTest, TheFlyInGrowsACopyAndEndsAtTheButton) {
    GameObject* target = engine::CreateUiObject("Target", &parts.hud->transform());
    engine::RectTransform::Of(*target).Place({0, 0}, {900, 300}, {150, 150});
    auto* image = target->AddComponent<engine::Image>();
    Frame();
    bool ended = false;
    tutorial->ShowTutorialButtonEffect(image, target->transform().position(), [&ended] { ended = true; });
    EXPECT_TRUE(tutorial->buttonTutorial->gameObject().activeInHierarchy());
    // The two waits bracket the end of the flight between 2.5 and 3.1 seconds. When the action has
    // run, the flying image must already be switched off and stand at the target's x of 900.
    Seconds(2.5);
    EXPECT_FALSE(ended);
    Seconds(0.6);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(tutorial->buttonTutorial->gameObject().activeSelf());
    EXPECT_NEAR(tutorial->buttonTutorial->transform().position().x, 900, 1);
}

}  // namespace
}  // namespace hudtest
