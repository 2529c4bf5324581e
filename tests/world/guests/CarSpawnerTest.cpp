/*
 * Runs a car spawner against a three-slot line and checks when cars arrive, when they stop, and
 * what a locked spawner waits for. The fixture builds the line, and each test then creates its own
 * spawner through Spawner(). Game time moves only through Seconds(), in steps of 1/50 s, while
 * AskForCar() sends the request notice directly. The order of saving a level and creating the
 * spawner matters, and two tests differ in just that.
 */
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "world/TestCar.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCController.h"
#include "world/states/NPCMoveController.h"

namespace {

class CarSpawnerTest : public WorldFixture {
  protected:
    // Serves as both the number of slots and the spawner's start count, so the timed cars exactly
    // fill the line.
    static constexpr int kMax = 3;

    void SetUp() override {
        WorldFixture::SetUp();
        car = TestCar();
        engine::GameObject* line = world->CreateGameObject("CarLine");
        lineup = line->AddComponent<NPCLineupController>();
        for (int i = 0; i < kMax; ++i) {
            engine::GameObject* slot = world->CreateGameObject("Slot", &line->transform());
            slot->transform().SetPosition({4.0f * static_cast<float>(i), 0, 0});
            lineup->lstPositionLobby.emplace_back(slot);
        }
    }
    // The fields are set while the object is inactive and it is activated last, so the spawner
    // does not start before it is configured. With preset true it needs no condition; with false
    // it waits for Parking_1 to reach level 1.
    SpawnNPCController* Spawner(bool preset) {
        engine::GameObject* at = world->CreateGameObject("CarSpawner");
        at->SetActive(false);
        // Away from the slots at x = 0, 4 and 8, so a car's position tells whether it has just
        // been made.
        at->transform().SetPosition({20, 0, -10});
        auto* spawn = at->AddComponent<SpawnNPCController>();
        spawn->lineupController = lineup;
        spawn->customerPool = {&car};
        spawn->isPassCondition = preset;
        spawn->conditionId = "Parking_1";
        spawn->conditionLevel = 1;
        spawn->maxStartSpawn = kMax;
        at->SetActive(true);
        return spawn;
    }
    void AskForCar() { Observer::Instance().Notify(ObserverKey::ADD_CAR_TO_LINE); }

    engine::Blueprint car;
    NPCLineupController* lineup = nullptr;
};

// The running times checked are 0.9, 1.1, 30.8, 31.1, 61.1 and 121.1 s. They bracket arrivals at
// about 1 and 31 s, find the third car after 61 s, and show that no fourth follows.
TEST_F(CarSpawnerTest, CarsComeOneSecondInAndThenThirtySecondsApartUpToTheirCount) {
    Spawner(true);
    Seconds(0.9);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 0);
    Seconds(0.2);
    ASSERT_EQ(lineup->GetNPCOnLineUp(), 1);
    EXPECT_EQ(lineup->GetFirstCustomer()->MoveController()->agent->speed, SpawnNPCController::kDriveSpeed);
    Seconds(29.7);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
    Seconds(0.3);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 2);
    Seconds(30);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 3);
    Seconds(60);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 3);
}

TEST_F(CarSpawnerTest, AFullLineTakesNoCarAndAShorterOneTakesOne) {
    SpawnNPCController* spawn = Spawner(true);
    // Just past the third timed car, so any later car comes from a request.
    Seconds(61.5);
    ASSERT_EQ(lineup->GetNPCOnLineUp(), kMax);
    AskForCar();
    EXPECT_EQ(lineup->GetNPCOnLineUp(), kMax);
    engine::GameObject* away = world->CreateGameObject("Away");
    // Sending the head away leaves two cars. The next request makes a fourth car in all, so the
    // start count does not limit requested cars. No frame runs before the check: the car is made
    // within the notice.
    lineup->MoveToMission(away);
    AskForCar();
    EXPECT_EQ(lineup->GetNPCOnLineUp(), kMax);
    // A new car appears at the spawner.
    EXPECT_EQ(lineup->lstCustomerIntoLobby.back()->transform().position(), spawn->transform().position());
}

TEST_F(CarSpawnerTest, ALockedSpawnerMakesNoCarUntilItsLevelIsReachedAndAnnounced) {
    Spawner(false);
    Seconds(2);
    AskForCar();
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 0);
    // The purchase saves the level and announces it on the next frame.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Parking_1", 1, 0);
    Seconds(1.1);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
    // A second notice does not start the cars a second time.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Parking_1"));
    // The second car is due 30 s after the first, so one arriving within this second would mean
    // that the timed start ran twice.
    Seconds(1.1);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
}

TEST_F(CarSpawnerTest, ASpawnerWhoseLevelIsAlreadyReachedStartsAtOnce) {
    // Saved before the spawner exists, the reverse of the locked test.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Parking_1", 1, 0);
    Spawner(false);
    Seconds(1.1);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
}

}  // namespace
