#include <gtest/gtest.h>

#include "screens/levelup/PlayerLevelConditionPopup.h"
#include "world/progression/ProgressionFixture.h"

namespace {

using PlayerLevelConditionPopupTest = ProgressionFixture;

TEST_F(PlayerLevelConditionPopupTest, HidesAtFirstThenPopsUpToItsSceneSizeAndShrinksAway) {
    Start(0);
    engine::GameObject* object = world->CreateGameObject("Bubble");
    object->transform().SetLocalScale(engine::Vec3{2});
    auto* bubble = object->AddComponent<PlayerLevelConditionPopup>();
    bubble->levelConditionText =
        world->CreateGameObject("Level", &object->transform())->AddComponent<engine::Text>();
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    EXPECT_NEAR(object->transform().localScale().x, 0, 1e-3);
    EXPECT_TRUE(object->activeSelf());

    bubble->SetContent(5, "Level Unlock Condition");
    EXPECT_EQ(bubble->levelConditionText->text, "5");
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    EXPECT_NEAR(object->transform().localScale().x, 2, 1e-3);

    bubble->Hide();
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    EXPECT_NEAR(object->transform().localScale().x, 0, 1e-3);
    EXPECT_TRUE(object->activeSelf()) << "a hidden bubble stays active";
}

}  // namespace
