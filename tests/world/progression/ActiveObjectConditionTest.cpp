/*
 * Tests conditions that switch a list of objects on or off once a level is reached. The base
 * condition reads the player's level, and the derived one reads the saved record of the position
 * it hangs under. Each test builds the condition, waits out its first test, then changes the save
 * and checks the objects. Later tests of a condition are set off by bus notices or by the record
 * changing, so the first wait must come before the changes.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "world/progression/LevelActiveObjectCondition.h"

namespace {

// Levels 1, 2 and 3 start at 0, 10 and 30 experience (the small tables).
class ActiveObjectConditionTest : public ProgressionFixture {
  protected:
    engine::GameObject* Placed(const char* name, bool active) {
        engine::GameObject* object = world->CreateGameObject(name);
        object->SetActive(active);
        return object;
    }
};

TEST_F(ActiveObjectConditionTest, APlayerLevelConditionSetsItsObjectsFromItsLevelOnAndNeverBack) {
    Start(0);
    engine::GameObject* sign = Placed("Sign", false);
    engine::GameObject* scaffold = Placed("Scaffold", true);
    auto* shows = world->CreateGameObject("ShowsSign")->AddComponent<ActiveObjectCondition>();
    // Level 3 starts at 30 experience, so both conditions fail at the start. The two differ in
    // isPassCondition: left as it is, the objects are switched on when the level is reached; set
    // to false, they are switched off.
    shows->levelCondition = 3;
    shows->changeStateObjects = {sign};
    auto* hides = world->CreateGameObject("HidesScaffold")->AddComponent<ActiveObjectCondition>();
    hides->levelCondition = 3;
    hides->isPassCondition = false;
    hides->changeStateObjects = {scaffold};
    Frames(ActiveObjectCondition::kFirstTestSeconds + 0.1);
    EXPECT_EQ(shows->conditionId, "Player_Level");

    struct Step {
        int gain;
        bool signShown, scaffoldShown;
    };
    // The gains add up to 0, 10 and 30 experience, which is level 1, 2 and 3. Level 2 is there to
    // show that getting closer to the condition changes nothing.
    const Step steps[] = {{0, false, true}, {10, false, true}, {20, true, false}};
    for (const Step& step : steps) {
        saves->PlayerLevelLocalData()->AddExp(step.gain);
        // No frames run between this notice and the checks, so the condition has to test again
        // inside Notify.
        Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PlayerLevelUpPopup"));
        SCOPED_TRACE(saves->PlayerLevelLocalData()->GetCurrentLevel());
        EXPECT_EQ(sign->activeSelf(), step.signShown);
        EXPECT_EQ(scaffold->activeSelf(), step.scaffoldShown);
    }
    // The sign is switched off by hand and the scaffold destroyed while still listed in its
    // condition. The next notice must bring the sign back and get past the dead entry.
    sign->SetActive(false);
    world->Destroy(scaffold);
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_1"));
    EXPECT_TRUE(sign->activeSelf()) << "the condition still holds";
}

TEST_F(ActiveObjectConditionTest, UnderAPositionItTestsThatPositionsRecord) {
    Start(0);
    engine::GameObject* room = world->CreateGameObject("Room_2");
    room->AddComponent<ObjectInformationController>()->id = "Room_2";
    engine::GameObject* lamp = Placed("Lamp", false);
    engine::GameObject* holder = world->CreateGameObject("LampCondition", &room->transform());
    auto* condition = holder->AddComponent<LevelActiveObjectCondition>();
    condition->levelCondition = 1;
    condition->changeStateObjects = {lamp};
    Frames(ActiveObjectCondition::kFirstTestSeconds + 0.1);
    EXPECT_EQ(condition->roomConditionID, RoomIDEnum::Room_2);
    EXPECT_FALSE(lamp->activeSelf()) << "no record yet";

    // The test sends no notice itself: writing level 1 into the record has to reach the condition
    // within 0.1 s.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_2", 1, 0);
    Frames(0.1);
    EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(ActiveObjectConditionTest, WithoutAKnownPositionAboveItChangesNothing) {
    Start(0);
    // Counted before the conditions exist, so listeners the fixture already has don't disturb the
    // comparison below.
    const size_t listeners = Observer::Instance().CountObservers(ObserverKey::CHANGE_OBJECT_INFORMATION);
    engine::GameObject* lamp = Placed("Lamp", false);
    auto* alone = world->CreateGameObject("Alone")->AddComponent<LevelActiveObjectCondition>();
    // Both conditions share one lamp, so it would light if either of them acted: the one with no
    // parent, or the one under an unknown id.
    alone->changeStateObjects = {lamp};
    engine::GameObject* odd = world->CreateGameObject("Odd");
    odd->AddComponent<ObjectInformationController>()->id = "Garden_9";
    auto* under =
        world->CreateGameObject("Under", &odd->transform())->AddComponent<LevelActiveObjectCondition>();
    under->changeStateObjects = {lamp};
    Frames(ActiveObjectCondition::kFirstTestSeconds + 0.1);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(Observer::Instance().CountObservers(ObserverKey::CHANGE_OBJECT_INFORMATION), listeners + 1)
        << "only the position itself listens";
}

}  // namespace
