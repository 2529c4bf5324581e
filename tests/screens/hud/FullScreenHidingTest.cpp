/*
 * Checks that hiding and showing the HUD as a whole does not disturb the visibility its parts have
 * of their own. HideAllGameplayUI(false) hides and true shows again, and between the two calls a
 * test changes a hint or a record. The collection button is followed further, through the
 * introduction that finally reveals it. A button that was earned before it starts must skip that
 * introduction.
 */
#include <gtest/gtest.h>

#include "../HudFixture.h"
#include "core/save/GameDataController.h"
#include "engine/ui/Image.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/hud/MonsterCollectionButton.h"

namespace hudtest {
namespace {

// A battle or a hatching hides the HUD for the whole screen; what the HUD holds must neither
// show through meanwhile nor come back other than the tutorial and the records left it.
class FullScreenHidingTest : public HudFixture {
  protected:
    // The HUD object must carry the controller, as the pointer is used unchecked.
    GameplayUIController& Gameplay() { return *parts.hud->GetComponent<GameplayUIController>(); }
};

TEST_F(FullScreenHidingTest, TheFirstStepsHintsGoWithTheHudAndComeBackAsTheTutorialLeftThem) {
    SetStep(TutorialIndexEnum::Movement);
    Frame();
    GameObject* deskHint = parts.deskTutorial->textTutorial.Get();
    GameObject* moveHint = parts.deskTutorial->moveTutorial.Get();
    ASSERT_TRUE(deskHint && moveHint);
    ASSERT_TRUE(deskHint->activeInHierarchy());
    // One hint is on and the other off when the HUD goes. Simply activating both on return would
    // pass the first check but fail the second.
    moveHint->SetActive(false);  // as the first steps hide it
    Gameplay().HideAllGameplayUI(false);
    EXPECT_FALSE(deskHint->activeInHierarchy());
    Gameplay().HideAllGameplayUI(true);
    EXPECT_TRUE(deskHint->activeInHierarchy());
    EXPECT_FALSE(moveHint->activeInHierarchy()) << "a hint the tutorial hid stays hidden";
}

TEST_F(FullScreenHidingTest, AMonsterRecordedWhileTheHudIsHiddenLeavesTheCollectionButtonHidden) {
    GameObject* frame = engine::CreateUiObject("MonsterCollectionButtonFrame", &parts.hud->transform());
    frame->AddComponent<engine::Image>();
    GameObject* button = engine::CreateUiObject("MonsterCollectionButton", &frame->transform());
    auto* image = button->AddComponent<engine::Image>();
    button->AddComponent<MonsterCollectionButton>();
    // The frame is what the controller hides, while the button shows itself through its image. The
    // two states are separate, so the frame can return with the button still invisible.
    Gameplay().gameplayUI.emplace_back(frame);
    Frame();
    EXPECT_FALSE(image->enabled()) << "one monster, never levelled: not earned yet";
    Gameplay().HideAllGameplayUI(false);
    // The record changes while the HUD is hidden. The button has now been earned, but it must wait
    // for ShowTutorial and not appear with the frame.
    saves->MonsterLocalData()->AddMonsterLevel("Pet_02", 1);
    Frame();
    EXPECT_FALSE(frame->activeInHierarchy()) << "the hatching still fills the screen";
    Gameplay().HideAllGameplayUI(true);
    EXPECT_TRUE(frame->activeInHierarchy());
    EXPECT_FALSE(image->enabled()) << "the end of the hatching introduces it";
    auto* collection = button->GetComponent<MonsterCollectionButton>();
    collection->ShowTutorial();
    // Three moments of the introduction are sampled: at 0.4 s the image is still off, at 0.7 s the
    // bubble is up, and at 4.7 s the image is on and the bubble has shrunk to 0.
    Seconds(0.4);
    EXPECT_FALSE(image->enabled());
    const engine::Transform& bubble = tutorial->tutorialInformationObj->transform();
    Seconds(0.3);
    EXPECT_TRUE(Active(tutorial->tutorialInformationObj)) << "the bubble names the new button";
    EXPECT_GT(bubble.localScale().x, 0);
    Seconds(4);
    EXPECT_TRUE(image->enabled()) << "shown at the end of its fly-in";
    EXPECT_EQ(bubble.localScale().x, 0) << "and the bubble shrinks";
}

TEST_F(FullScreenHidingTest, TheCollectionButtonIsIntroducedOnlyWhileHidden) {
    // The monster is recorded before the button component exists, so the button finds it on its
    // first frame and shows without an introduction.
    saves->MonsterLocalData()->AddMonsterLevel("Pet_02", 1);
    GameObject* frame = engine::CreateUiObject("MonsterCollectionButtonFrame", &parts.hud->transform());
    GameObject* button = engine::CreateUiObject("MonsterCollectionButton", &frame->transform());
    auto* image = button->AddComponent<engine::Image>();
    auto* collection = button->AddComponent<MonsterCollectionButton>();
    Frame();
    ASSERT_TRUE(image->enabled()) << "earned before the start: shown at once";
    // Asking for the introduction again must change nothing: a second later the flying button is
    // still inactive.
    collection->ShowTutorial();
    Seconds(1);
    EXPECT_FALSE(tutorial->buttonTutorial->gameObject().activeInHierarchy())
        << "no fly-in for a shown button";
}

}  // namespace
}  // namespace hudtest
