// What a battle's end and a special request's life leave behind: the saved outcome, the
// result on the bus, and the pause before the next request.
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/ui/Image.h"
#include "sidegames/battle/MonsterBattleController.h"
#include "world/WorldFixture.h"
#include "world/guests/SpecialRequestManager.h"

namespace {

// Watches a battle's end from the outside: coins and the boss offset are read from the saves, and
// results are collected from the bus in the order they arrive.
class BattleOutcomeTest : public WorldFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because the battle object is created in the world it
        // provides.
        WorldFixture::SetUp();
        battle = world->CreateGameObject("MonsterBattle")->AddComponent<MonsterBattleController>();
        listener = Observer::Bind(this, [this](const Observer::Payload& payload) {
            // The any_cast throws if the result is published as anything other than a plain bool.
            results.push_back(std::any_cast<bool>(payload));
        });
        Observer::Instance().AddObserver(ObserverKey::MONSTER_BATTLE_RESULT, listener);
        Frames(1);
    }
    void TearDown() override {
        // The observer hub is shared beyond this test and the callback captures `this`, so it has
        // to be unregistered before the fixture goes away.
        Observer::Instance().RemoveObserver(ObserverKey::MONSTER_BATTLE_RESULT, listener);
        WorldFixture::TearDown();
    }
    int Coins() const { return saves->PlayerLevelLocalData()->data.monsterCoin; }
    int Offset() const { return saves->MonsterLocalData()->GetBossLevel(); }

    MonsterBattleController* battle = nullptr;
    Observer::CallBackObserver listener;
    std::vector<bool> results;
};

TEST_F(BattleOutcomeTest, AWinPaysOneCoinAndRaisesTheBossOnceAndTheResultFollowsTwoSecondsLater) {
    battle->ShowBattle(true, "Pet_01", 1, "Pet_01", 1);
    battle->EndBattle(true);
    battle->EndBattle(false);  // both fell in the same exchange: the first death decides
    EXPECT_EQ(Coins(), 1);
    // The offset starts at 1, so one win makes it 2. Had the second call counted as well, it would
    // have been lowered again.
    EXPECT_EQ(Offset(), 2);
    // 1.9 s and then 2.1 s bracket the two-second delay.
    Seconds(1.9);
    EXPECT_TRUE(results.empty());
    Seconds(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.front());
}

TEST_F(BattleOutcomeTest, ALossLowersTheBossWithoutFloorAndPaysNothing) {
    for (int battleNumber = 0; battleNumber < 3; ++battleNumber) {
        battle->ShowBattle(true, "Pet_01", 1, "Pet_01", 1);
        battle->EndBattle(false);
        // Waits well past the two-second delay, so each result is out before the next battle
        // begins.
        Seconds(3.5);
    }
    EXPECT_EQ(Coins(), 0);
    // Three losses take the offset from 1 through 0 and -1 to -2; it does not stop at zero or one.
    EXPECT_EQ(Offset(), -2);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
}

// Sets up a request manager with a button whose image shows whether a request is on offer.
class SpecialRequestTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* object = world->CreateGameObject("SpecialRequestManager");
        button = world->CreateGameObject("SpecialRequestButton");
        icon = button->AddComponent<engine::Image>();
        manager = object->AddComponent<SpecialRequestManager>();
        // Linked before the first frame, so the manager has its button when it starts to run.
        manager->specialRequestButton = button;
        Frames(1);
    }
    // Writes level 1 for the object into the save and then gives the manager two frames to take it
    // in.
    void Unlock(const char* id) {
        saves->ObjectInformationLocalData()->ChangedObjectLevel(id, 1, 0);
        Frames(2);
    }

    SpecialRequestManager* manager = nullptr;
    engine::GameObject* button = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(SpecialRequestTest, RequestsWaitForTheFourthRoomThenPauseBetweenEachOther) {
    // True means that no new request can start, not that one is waiting: it covers a missing type,
    // a running request and the pause after one.
    EXPECT_TRUE(manager->HasSpecialRequest());  // blocked: no type to draw
    Unlock("Room_3");
    EXPECT_TRUE(manager->HasSpecialRequest());
    Unlock("Room_4");
    EXPECT_FALSE(manager->HasSpecialRequest());
    EXPECT_EQ(manager->specialRequestPool, (std::vector<std::string>{"SP_1"}));

    manager->HasSpecialRequest(true);
    EXPECT_EQ(manager->CurrentSpecialRequest(), "SP_1");
    EXPECT_TRUE(icon->enabled());
    manager->ChangeSpecialRequest();
    EXPECT_FALSE(icon->enabled());
    // 179 s and then 180.5 s bracket a pause of three minutes.
    Seconds(179);
    EXPECT_TRUE(manager->HasSpecialRequest());
    Seconds(1.5);
    EXPECT_FALSE(manager->HasSpecialRequest());
    EXPECT_EQ(manager->specialRequestPool.size(), 1u);  // the type joins once
}

}  // namespace
