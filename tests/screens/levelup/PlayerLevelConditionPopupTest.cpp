/*
 * Checks two bubbles that tell the player what is still needed, one by a level and one by a number
 * of coins. Both hide by shrinking to scale 0 and show by growing again, so each look at the scale
 * waits a little longer than the tween.
 */
#include <gtest/gtest.h>

#include "screens/levelup/MonsterBattleConditionPopup.h"
#include "screens/levelup/PlayerLevelConditionPopup.h"
#include "world/progression/ProgressionFixture.h"

namespace {

using PlayerLevelConditionPopupTest = ProgressionFixture;

TEST_F(PlayerLevelConditionPopupTest, HidesAtFirstThenPopsUpToItsSceneSizeAndShrinksAway) {
    Start(0);
    engine::GameObject* object = world->CreateGameObject("Bubble");
    // A size other than 1 shows that the bubble grows back to the scale it had in the scene; it is
    // set before the component is added.
    object->transform().SetLocalScale(engine::Vec3{2});
    auto* bubble = object->AddComponent<PlayerLevelConditionPopup>();
    bubble->levelConditionText =
        world->CreateGameObject("Level", &object->transform())->AddComponent<engine::Text>();
    // Nobody calls Hide here: the bubble shrinks on its own at the start.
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

namespace {

using MonsterBattleConditionPopupTest = ProgressionFixture;

TEST_F(MonsterBattleConditionPopupTest, AsksForLevelLessOneCoinsOnlyWhileThePlayerHasFewer) {
    Start(0);
    engine::GameObject* object = world->CreateGameObject("Bubble");
    auto* bubble = object->AddComponent<MonsterBattleConditionPopup>();
    bubble->contentText =
        world->CreateGameObject("Content", &object->transform())->AddComponent<engine::Text>();
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    struct Case {
        int coins;
        const char* content;  // empty: the bubble stays hidden
    };
    // Level 4 asks for 3 coins. With 2 the text is still "x3", the full need and not the one
    // missing, and exactly 3 is enough.
    const Case cases[] = {{0, "x3"}, {2, "x3"}, {3, ""}, {5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Adds the difference, so the balance is exactly the case's number whatever was there
        // before.
        saves->PlayerLevelLocalData()->AddMonsterCoin(c.coins -
                                                      saves->PlayerLevelLocalData()->data.monsterCoin);
        // Clears what the last case left, so text or size seen below comes from this SetContent.
        bubble->contentText->text.clear();
        bubble->Hide();
        Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
        bubble->SetContent(4, "ignored");
        Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
        EXPECT_EQ(bubble->contentText->text, c.content);
        EXPECT_NEAR(object->transform().localScale().x, *c.content ? 1 : 0, 1e-3);
    }
}

}  // namespace
