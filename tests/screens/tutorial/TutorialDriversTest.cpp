/*
 * Tests the components that call on the tutorial controller from the scene: the front desk hint,
 * the marker on a cleaning spot, the hint on an unlock pad and the buttons that fly in. Some react
 * to the announcement of a new step, others to their own start or activation. The order in which a
 * test sets the step, creates the object and passes the step therefore decides what appears. Hand
 * and arrow are shared by these components, so the tests also check what the arrow points at.
 */
#include <gtest/gtest.h>

#include "../HudFixture.h"
#include "screens/tutorial/CleanObjectiveTutorial.h"
#include "screens/tutorial/TutorialUIButton.h"
#include "screens/tutorial/UnlockTutorial.h"

namespace hudtest {
namespace {

class TutorialDriversTest : public HudFixture {
  protected:
    FrontDeskTutorial* Desk() const { return parts.deskTutorial; }
    // The hint counts only as a whole: hand, text and arrow together. The target is compared as
    // well because other hints use the same arrow, so a visible arrow alone could belong to one of
    // them.
    bool DeskHintShown() const {
        return HandShown() && Active(Desk()->textTutorial) && direction->isShow &&
               direction->target.Get() == desk;
    }
};

TEST_F(TutorialDriversTest, TheDeskHintShowsOnlyOnAStepChange) {
    SetStep(TutorialIndexEnum::Introduction);
    Frame();
    tutorial->PassTutorial(TutorialIndexEnum::Introduction);  // as the start pause does
    Frame();
    EXPECT_TRUE(DeskHintShown());
    EXPECT_TRUE(Active(Desk()->moveTutorial));
    const Vec3 hand = tutorial->currentTutorialObj->transform().position();
    EXPECT_FLOAT_EQ(hand.x, 2 + 1.5f);
    EXPECT_FLOAT_EQ(hand.y, 5);
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().localScale().x, 7.5f);
    EXPECT_FALSE(Active(tutorial->tutorialInformationObj)) << "the desk hint has no bubble";

    // Reaching the desk asks for 6, then 1: in step 1 only the second call passes.
    tutorial->PassTutorial(TutorialIndexEnum::FocusFrontDesk);
    EXPECT_EQ(Step(), 1);
    tutorial->PassTutorial(TutorialIndexEnum::Movement);
    Frame();
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Active(Desk()->textTutorial));
    EXPECT_FALSE(Active(Desk()->moveTutorial));
}

// Loading a saved step is not a step change, so the desk stays quiet after a restart even though
// step 6 is its own.
TEST_F(TutorialDriversTest, ARestartInTheDeskStepShowsNoHintUntilTheStepChanges) {
    SetStep(TutorialIndexEnum::FocusFrontDesk);
    Relaunch();  // a new world with the same save
    engine::Scene* scene = world->scenes().ActiveScene();
    ASSERT_NE(scene, nullptr);
    world->AddService<engine::TweenService>();
    // The HUD is built again for the new world and reached through this variable, and the new desk
    // is assigned before the first frame runs.
    content::HudParts again = content::BuildHud(*scene);
    GameObject* newDesk = world->CreateGameObject("FrontDesk");
    again.deskTutorial->frontDesk = newDesk;
    Frame();
    // Three seconds leave room for a hint that comes with a delay, so its absence is not just a
    // matter of looking too early.
    Seconds(3);
    EXPECT_EQ(again.tutorial->GetCurrentTutorial(), 6);
    EXPECT_FALSE(again.tutorial->currentTutorialObj);
    // The missing hint must not block progress: the step can still be passed, from 6 to 7.
    again.tutorial->PassTutorial(TutorialIndexEnum::FocusFrontDesk);
    EXPECT_EQ(again.tutorial->GetCurrentTutorial(), 7);
}

TEST_F(TutorialDriversTest, TheFocusStepFreezesThePlayerForTwoRealSeconds) {
    SetStep(TutorialIndexEnum::UnlockRoom3);
    // Passing step 5 enters step 6, which shows the desk hint and starts the release timer. With
    // the time scale at 0 a timer in game time would not end, so the player's release between 1.5
    // and 2.1 seconds has to come from real time.
    tutorial->PassTutorial(TutorialIndexEnum::UnlockRoom3);
    EXPECT_TRUE(DeskHintShown());
    MainCharactersStateManager::SetIsStopMove(true);  // as the highlight does
    tutorial->ChangeTimeScale(0, 0);                  // the release counts real time
    Seconds(1.5);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Seconds(0.6);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
}

TEST_F(TutorialDriversTest, ACleanSpotShowsItsMarkerOnlyInTheCleaningStep) {
    for (auto [step, shown] :
         {std::pair{TutorialIndexEnum::CleanRoom, true}, std::pair{TutorialIndexEnum::UnlockRoom2, false}}) {
        SetStep(step);
        GameObject* spot = world->CreateGameObject("CleanSpot");
        // The spot is put together while inactive, so the component first wakes at
        // SetActive(true), when its marker is already assigned.
        spot->SetActive(false);
        GameObject* marker = world->CreateGameObject("Marker", &spot->transform());
        spot->AddComponent<CleanObjectiveTutorial>()->tutorialObj = marker;
        // The arrow is shared and still points at the first spot when the second round begins. It
        // is cleared so that isShow reflects this activation alone.
        tutorial->HideMissionDirection();
        spot->SetActive(true);
        EXPECT_EQ(marker->activeSelf(), shown);
        EXPECT_EQ(direction->isShow, shown);
        if (shown) {
            EXPECT_EQ(direction->target.Get(), spot);
        }
    }
}

// One row gives the current step, whether the pad is active after its first frame, and whether the
// hand has appeared once the delay is over. The hint under test belongs to step 5.
struct UnlockCase {
    int current;
    bool objectsShownAtStart;
    bool hintAfterDelay;
};

class UnlockHints : public TutorialDriversTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockHints, ObjectsHideWhileTheirStepLiesAheadAndTheHintComesAfterTheDelay) {
    SetStep(GetParam().current);
    GameObject* pad = world->CreateGameObject("Pad_Room_3");
    pad->transform().SetPosition({-4, 0, 3});
    GameObject* holder = world->CreateGameObject("UnlockTutorial");
    // Inactive until its step and its pads are set, because the component reads both when it
    // starts.
    holder->SetActive(false);
    auto* hint = holder->AddComponent<UnlockTutorial>();
    hint->tutorialIndex = TutorialIndexEnum::UnlockRoom3;
    hint->upgradeTutorial = {pad};
    holder->SetActive(true);
    Frame();
    EXPECT_EQ(pad->activeSelf(), GetParam().objectsShownAtStart);
    // The waits add up to 1.5 and then 2.2 seconds, one on each side of the 2 second delay.
    Seconds(1.5);
    EXPECT_FALSE(HandShown());
    Seconds(0.7);
    EXPECT_EQ(HandShown(), GetParam().hintAfterDelay);
    // Without a hint there is no hand to measure, so the rows for steps 4 and 8 end here.
    if (!GetParam().hintAfterDelay) return;
    EXPECT_TRUE(pad->activeSelf());
    const Vec3 hand = tutorial->currentTutorialObj->transform().position();
    // The hand keeps the pad's x of -4 and floats 4 above its height of 0.
    EXPECT_FLOAT_EQ(hand.x, -4);
    EXPECT_FLOAT_EQ(hand.y, 4);
    EXPECT_EQ(direction->target.Get(), pad);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, UnlockHints,
                         ::testing::Values(UnlockCase{4, false, false},   // ahead: hidden, no hint
                                           UnlockCase{5, true, true},     // current: hint after 2 s
                                           UnlockCase{8, true, false}));  // passed: left as placed

TEST_F(TutorialDriversTest, AStepButtonFliesInWhenItsStepComesAndShowsAtOnceOncePassed) {
    auto makeButton = [this](TutorialIndexEnum step) {
        GameObject* object = engine::CreateUiObject("StepButton", &parts.hud->transform());
        engine::RectTransform::Of(*object).Place({0, 0}, {900, 1500}, {150, 150});
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<TutorialUIButton>();
        button->tutorialIndex = step;
        return button;
    };
    SetStep(TutorialIndexEnum::OpenAbilityPopup);
    // Both buttons are made in the same step: one belongs to a step already behind, the other to
    // the step that comes next. Only the first may be visible after the opening frame.
    TutorialUIButton* passed = makeButton(TutorialIndexEnum::UnlockStorage);
    TutorialUIButton* next = makeButton(TutorialIndexEnum::UpgradeAbility);
    Frame();
    EXPECT_TRUE(passed->ButtonImage()->enabled());
    EXPECT_FALSE(next->ButtonImage()->enabled());
    tutorial->PassTutorial(TutorialIndexEnum::OpenAbilityPopup);
    EXPECT_TRUE(tutorial->buttonTutorial->gameObject().activeInHierarchy()) << "the fly-in runs";
    Seconds(2.5);
    // The button's own image stays off while the controller's flying image is on its way, so the
    // two are not seen together. It is switched on when the flight ends, between 2.5 and 3.1
    // seconds.
    EXPECT_FALSE(next->ButtonImage()->enabled());
    Seconds(0.6);
    EXPECT_TRUE(next->ButtonImage()->enabled());
}

}  // namespace
}  // namespace hudtest
