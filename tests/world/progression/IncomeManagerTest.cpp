/*
 * Feeds UNLOCK_POSITION notices to an income tally and checks the sum it returns. The tally keeps
 * the latest level announced for each position, looks up the income of that kind and level, and
 * multiplies the sum by the argument of the call. The table is filled before Start launches the
 * game.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "world/progression/IncomeManager.h"

namespace {

class IncomeManagerTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        tables["Data/Income.csv"] = "Room,1,50\nRoom,2,80\nWC,1,20\n";
        Start(0);
        tally = world->CreateGameObject("Income")->AddComponent<IncomeManager>();
    }
    static void Announce(const std::string& id, int level) {
        Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{id, level});
    }
    IncomeManager* tally = nullptr;
};

TEST_F(IncomeManagerTest, SumsTheLatestLevelOfEachPositionAfreshOnEveryCall) {
    EXPECT_EQ(tally->GetTotalIncome(1), 0) << "nothing unlocked yet";
    Announce("Room_1", 1);
    Announce("WC_1", 1);
    Announce("Room_2", 1);
    Announce("Room_2", 2);  // replaces its level-1 notice
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, std::string("Room_3"));  // not a notice
    const float once = tally->GetTotalIncome(2);
    // Room_1 gives 50, WC_1 20 and Room_2 at level 2 gives 80, so 150 times the argument 2 is 300.
    EXPECT_FLOAT_EQ(once, 2 * (50 + 20 + 80));
    EXPECT_FLOAT_EQ(tally->GetTotalIncome(2), once) << "a second call must not add the sum again";
    // The field holds the sum before the multiplier.
    EXPECT_EQ(tally->totalValue, 150);
}

TEST_F(IncomeManagerTest, StopsListeningWhenDestroyed) {
    const size_t listeners = Observer::Instance().CountObservers(ObserverKey::UNLOCK_POSITION);
    world->Destroy(&tally->gameObject());
    Frames(kFrame);
    EXPECT_EQ(Observer::Instance().CountObservers(ObserverKey::UNLOCK_POSITION), listeners - 1);
}

}  // namespace
