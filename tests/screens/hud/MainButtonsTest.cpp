/*
 * Checks when the main screen's buttons appear, when the tutorial points at them and what a tap on
 * them does. Each test starts the HUD at a tutorial step, then changes the saved data, sends an
 * Observer message or calls the button, as play would, and reads the step, the mask and the
 * images. Buttons are looked up after StartHud, because they are searched for in the running
 * world. Time has to run between a trigger and most of its results, since the hints and fly-ins
 * take seconds.
 */
#include <gtest/gtest.h>

#include "../MetaFixture.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PlayerAbilityPopup.h"
#include "screens/hud/AbilityButton.h"
#include "screens/hud/DailyQuestButton.h"
#include "screens/hud/MissionButton.h"
#include "screens/hud/SunvaleFundButton.h"
#include "screens/hud/WorldMapButton.h"

namespace hudtest {
namespace {

class MainButtonsTest : public MetaFixture {
  protected:
    template <typename T>
    T* Button() const {
        // Takes the first object of the type, or null when the world holds none, so callers that
        // use the result directly rely on StartHud having built the button.
        auto found = world->FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Both the button's own image and the one on its parent must be enabled. Neither the parent
    // nor the images are tested for null, so call it only for a button built that way.
    bool Shown(const engine::Component* button) const {
        auto* image = button->gameObject().GetComponent<engine::Image>();
        auto* frame = button->transform().parent()->gameObject().GetComponent<engine::Image>();
        return image->enabled() && frame->enabled();
    }
    // Plays the end of a room upgrade. The level is saved before the closing is announced, so a
    // listener that reads the level on CLOSE_POPUP finds the new one.
    void RoomChoiceClosed(int roomLevel) {
        saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_2", roomLevel, 0);
        Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupUpgradeRoom"));
    }
};

TEST_F(MainButtonsTest, ButtonsHideByTheirImagesUntilTheirStepsHavePassed) {
    StartHud(TutorialIndexEnum::UnlockRoom2);
    // The list type is spelled out because three different pointer types in bare braces have no
    // common type to deduce.
    for (const engine::Component* hidden : std::initializer_list<const engine::Component*>{
             Button<AbilityButton>(), Button<MissionButton>(), Button<DailyQuestButton>()}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(Shown(hidden)) << hidden->gameObject().name();
        EXPECT_TRUE(hidden->gameObject().activeSelf()) << "hidden by its images, not its object";
    }
    // The counterexample: at the same step the fund button's images are already on.
    EXPECT_TRUE(Shown(Button<SunvaleFundButton>()));
}

TEST_F(MainButtonsTest, AFinishedTutorialShowsEveryStepButton) {
    StartHud(kTutorialFinished);
    for (const engine::Component* shown : std::initializer_list<const engine::Component*>{
             Button<AbilityButton>(), Button<MissionButton>(), Button<DailyQuestButton>()})
        EXPECT_TRUE(Shown(shown)) << shown->gameObject().name();
}

TEST_F(MainButtonsTest, TheAbilityStepFliesTheButtonInAndItsMaskedCopyOpensTheDialog) {
    StartHud(TutorialIndexEnum::UnlockStorage);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::OpenAbilityPopup)) << "the start passes step 8";
    AbilityButton* button = Button<AbilityButton>();
    // The same message with too low a level must leave the step waiting; the 1.5 s give a wrong
    // start time to show itself.
    RoomChoiceClosed(1);  // the step waits for Room_2 at level 2
    Seconds(1.5);
    EXPECT_FALSE(tutorial->buttonTutorial->gameObject().activeInHierarchy());
    RoomChoiceClosed(2);
    // The stop is expected straight from the message, with no time run in between; it lasts until
    // the mask is tapped below.
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Seconds(1.2);
    EXPECT_TRUE(Active(tutorial->tutorialInformationObj)) << "the bubble opens with the fly-in";
    Seconds(5);  // the fly-in ends: the hand and the mask on the button
    EXPECT_TRUE(button->image->enabled());
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    EXPECT_TRUE(HandShown());
    ASSERT_TRUE(TapButton("MaskButton"));
    Seconds(0.5);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::UpgradeAbility));
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    EXPECT_NE(Showing<PlayerAbilityPopup>(), nullptr);
}

// The upgrade and claim steps show their hints inside the dialog; after a new start the
// button shows its hand and mask again, but not over a dialog that is open (the mask would
// leave it no way to close): it waits until none shows.
class PointBackTest : public MainButtonsTest, public ::testing::WithParamInterface<TutorialIndexEnum> {};

TEST_P(PointBackTest, AStepWhoseHintIsInItsDialogPointsBackOnceNoDialogShows) {
    StartHud(GetParam());
    // Some steps are passed over at the start, as UnlockStorage is above, so the test first makes
    // sure this one stands.
    ASSERT_EQ(Step(), static_cast<int>(GetParam()));
    popups->ShowPopupOfClass("SettingPopup");
    // The 8 s with the dialog open are longer than the 3 s that suffice once it is closed, so the
    // missing mask cannot be put down to a short wait.
    Seconds(8);
    EXPECT_FALSE(Active(tutorial->maskUIObj)) << "no mask over an open dialog";
    popups->HideAllPopup();
    Seconds(3);
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    EXPECT_TRUE(HandShown());
}

INSTANTIATE_TEST_SUITE_P(AbilityAndFund, PointBackTest,
                         ::testing::Values(TutorialIndexEnum::UpgradeAbility,
                                           TutorialIndexEnum::TapToClaimFundReward),
                         [](const ::testing::TestParamInfo<TutorialIndexEnum>& info) {
                             // gtest needs a different name for each value. A third step would
                             // also come out as "Fund" and clash, so a new value needs its own
                             // name here.
                             return std::string(info.param == TutorialIndexEnum::UpgradeAbility ? "Ability"
                                                                                                : "Fund");
                         });

TEST_F(MainButtonsTest, TheAbilityDotTellsWhetherTheTokensPayTheNextStep) {
    StartHud(kTutorialFinished);
    AbilityButton* button = Button<AbilityButton>();
    ASSERT_NE(button->iconNotifi, nullptr);
    EXPECT_FALSE(button->iconNotifi->activeSelf());
    // One token is enough for the next step, and taking it back must put the dot out, so the dot
    // has to follow each change of the balance and not just the state at the start.
    GiveTokens(1);
    EXPECT_TRUE(button->iconNotifi->activeSelf());
    GiveTokens(-1);
    EXPECT_FALSE(button->iconNotifi->activeSelf());
}

TEST_F(MainButtonsTest, TheFundDoesNothingAtTheFirstLevel) {
    StartHud(TutorialIndexEnum::OpenFundPopup);
    Button<SunvaleFundButton>()->OpenPopup();
    Seconds(0.5);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::OpenFundPopup));
    saves->PlayerLevelLocalData()->AddExp(10);  // level 2
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    // Sent by hand after the experience is added, so a listener that asks for the level now gets
    // 2.
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PlayerLevelUpPopup"));
    // Just over the 2 s delay, so the button is caught in flight; the 5 s after that let it land
    // and bring the mask.
    Seconds(2.2);
    EXPECT_TRUE(tutorial->buttonTutorial->gameObject().activeInHierarchy())
        << "the fly-in starts 2 s after the level-up";
    Seconds(5);
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    ASSERT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::TapToClaimFundReward));
}

TEST_F(MainButtonsTest, TheQuestStepComesWithTheThirdToiletBlockAndSkipsTheStepsBefore) {
    StartHud(TutorialIndexEnum::UnlockCollectionIcon);
    // The saved level alone moves the step here; no popup message is sent.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("WC_3", 1, 0);
    Seconds(0.1);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::OpenDailyQuest));
    Seconds(5);
    EXPECT_TRUE(Shown(Button<DailyQuestButton>()));
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    ASSERT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::ClickMission));
}

TEST_F(MainButtonsTest, TheMissionStepHintsOnceAfterTheFourthAreaAndPassesWithNoPadToShow) {
    StartHud(TutorialIndexEnum::ClickMission);
    MissionButton* button = Button<MissionButton>();
    saves->ObjectInformationLocalData()->ChangedObjectLevel("AREA_4", 1, 0);
    Seconds(0.1);
    // The flag is up almost at once while the bubble is still closed; the bubble is looked for
    // after 4.3 s in all.
    EXPECT_TRUE(button->isShowTutorial);
    EXPECT_FALSE(Active(tutorial->tutorialInformationObj));
    Seconds(4.2);
    EXPECT_TRUE(Active(tutorial->tutorialInformationObj));
    Seconds(5);
    EXPECT_TRUE(Shown(button));
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    ASSERT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(Step(), kTutorialFinished);
    EXPECT_FALSE(direction->isShow) << "no pad can be paid: no arrow";
}

TEST_F(MainButtonsTest, TheWorldMapIconShowsOnceTheThirdAreaHasARecord) {
    StartHud(kTutorialFinished);
    WorldMapButton* button = Button<WorldMapButton>();
    EXPECT_FALSE(button->iconImage->enabled());
    // The level written is 0: the icon depends on the area having a record, not on a level above
    // zero.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("AREA_3", 0, 0);
    Seconds(0.1);
    EXPECT_TRUE(button->iconImage->enabled());
}

}  // namespace
}  // namespace hudtest
