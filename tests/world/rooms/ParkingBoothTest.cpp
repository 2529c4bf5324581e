/*
 * Checks how a parking booth lets cars through: with the player or staff serving and a car on the
 * front slot, the ring and the barrier start together, the car drives off half a second later, and
 * the fare is paid when the ring is full. The fixture builds a line of two slots, the booth and
 * its cash stack, and counts the requests for new cars through the Observer. The player can start
 * the ring by stepping in, while staff are served by the booth's own ticks, which also pick up a
 * car that arrives late.
 */
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/tween/TweenAnimation.h"
#include "world/TestCar.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/ParkingLoaderDestination.h"
#include "world/states/NPCMoveController.h"

namespace {

class ParkingBoothTest : public WorldFixture {
  protected:
    static constexpr float kRingSeconds = 3;  // the row's interactDuration

    void ChangeTables(std::map<std::string, std::string>& tables) override {
        // In this row 25 is the fare and 3 the ring time, which has to match kRingSeconds.
        tables["Data/Other_Room_Unlock.csv"] += "Parking_1,AREA_4,1,1300,8,0,25,3,Right\n";
    }
    void SetUp() override {
        WorldFixture::SetUp();
        car = TestCar();
        engine::GameObject* line = world->CreateGameObject("CarLine");
        lineup = line->AddComponent<NPCLineupController>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* slot = world->CreateGameObject("Slot", &line->transform());
            // The slots lie at x 0 and 4, and index 0 is the front one.
            slot->transform().SetPosition({4.0f * static_cast<float>(i), 0, 0});
            lineup->lstPositionLobby.emplace_back(slot);
        }
        stack = world->CreateGameObject("CashStack")->AddComponent<CurrencyStackingController>();
        end = world->CreateGameObject("CarEnd");
        end->transform().SetPosition({-10, 0, 0});

        engine::GameObject* root = world->CreateGameObject("Booth");
        // Inactive until its references are set, so the booth does not start half wired.
        root->SetActive(false);
        booth = root->AddComponent<ParkingLoaderDestination>();
        booth->loaderPosition =
            world->CreateGameObject("Zone", &root->transform())->AddComponent<ObjectiveLoaderPosition>();
        booth->progressController = world->CreateGameObject("Ring", &root->transform())
                                        ->AddComponent<ObjectiveLoaderProgressController>();
        booth->progressController->effectTime = 1;  // the booth takes its ring time from its row
        booth->lineupController = lineup;
        booth->currencyStackingController = stack;
        booth->endCarMove = end;
        engine::GameObject* arm = world->CreateGameObject("Arm", &root->transform());
        booth->barrier = arm->AddComponent<engine::TweenAnimation>();
        // Without autoplay the barrier moves only when something plays it, so IsPlaying() proves
        // that the booth did.
        booth->barrier->Add({.kind = engine::TweenKind::LocalRotate,
                             .to = engine::Vec3(0, 0, 80),
                             .from = engine::Vec3(0),
                             .duration = 0.5f,
                             .autoplay = false});
        root->SetActive(true);
        Frames(1);
        Observer::Instance().AddObserver(ObserverKey::ADD_CAR_TO_LINE, askedForCar);
    }
    void TearDown() override {
        // The Observer is shared beyond this test and the callback uses this fixture, so it has to
        // be taken out before the fixture goes.
        Observer::Instance().RemoveObserver(ObserverKey::ADD_CAR_TO_LINE, askedForCar);
        WorldFixture::TearDown();
    }
    // A car standing at its slot in the line.
    Customer* CarAtSlot() {
        auto* made = world->Instantiate(car)->GetComponent<Customer>();
        lineup->AddToLineup(made, ObjectState::Move, ObjectState::Idle, 10);
        // Moved onto the slot the line just gave it, because the booth starts only for a car that
        // has arrived.
        made->transform().SetPosition(lineup->GetLastPosition());
        return made;
    }
    void Enter(engine::Collider& who) { booth->loaderPosition->OnTriggerEnter(who); }
    void Leave(engine::Collider& who) { booth->loaderPosition->OnTriggerExit(who); }
    int BillsOnStack() const { return BillsOn(*stack); }
    bool RingShown() const { return booth->progressController->gameObject().activeSelf(); }

    engine::Blueprint car;
    NPCLineupController* lineup = nullptr;
    CurrencyStackingController* stack = nullptr;
    engine::GameObject* end = nullptr;
    ParkingLoaderDestination* booth = nullptr;
    int carsAsked = 0;
    // Kept as a member because removing the observer takes the same callback that was added.
    Observer::CallBackObserver askedForCar = Observer::Bind(this, [this](const std::any&) { ++carsAsked; });
};

TEST_F(ParkingBoothTest, APlayerInTheBoothLetsTheFirstCarThroughAndItPaysWhenTheRingIsFull) {
    Customer* first = CarAtSlot();
    // A Ref turns empty when its object is destroyed, so the test can still ask about the car when
    // `first` may no longer be used.
    engine::Ref<engine::GameObject> firstBody = &first->gameObject();
    CarAtSlot();
    EXPECT_EQ(booth->progressController->effectTime, kRingSeconds);
    engine::Collider& player = Tagged("Manager");
    Enter(player);
    // The ring and the barrier start at once; the car drives off half a second later.
    EXPECT_TRUE(booth->isLoading);
    EXPECT_TRUE(booth->barrier->tween(0).IsPlaying());
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 2);
    // 0.1 s past the drive-off, which comes at 0.5 s.
    Seconds(0.6);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
    EXPECT_EQ(first->GetMission(), end);
    EXPECT_EQ(first->MoveController()->agent->speed, ParkingLoaderDestination::kDriveSpeed);
    EXPECT_EQ(BillsOnStack(), 0);  // the fare comes with the full ring, not with the drive-off
    // Brings the time to 3.1 s, past the end of the 3 s ring and past the car's end at about 2.5
    // s.
    Seconds(kRingSeconds - 0.5);
    EXPECT_EQ(BillsOnStack(), 5);  // 25 as bills of 5
    EXPECT_FALSE(booth->isLoading);
    EXPECT_FALSE(RingShown());
    EXPECT_TRUE(booth->hasReception);
    // The car shrinks away two seconds after driving off.
    EXPECT_FALSE(firstBody);
    EXPECT_EQ(carsAsked, 0);
    // The next car is asked for at some point between 3.1 s and 31.1 s after the player stepped
    // in.
    Seconds(28);
    EXPECT_EQ(carsAsked, 1);
}

TEST_F(ParkingBoothTest, LeavingTheBoothResetsTheRingButTheCarDrivesOffUnpaid) {
    Customer* first = CarAtSlot();
    engine::Collider& player = Tagged("Manager");
    Enter(player);
    // By now the car is on its way, so leaving stops the ring and the fare but does not call the
    // car back.
    Seconds(1);
    Leave(player);
    EXPECT_FALSE(booth->isLoading);
    EXPECT_FALSE(booth->hasReception);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(first->GetMission(), end);
    Seconds(kRingSeconds + 1);
    EXPECT_EQ(BillsOnStack(), 0);
}

TEST_F(ParkingBoothTest, NobodyButThePlayerOrStaffCountsAsServingTheBooth) {
    CarAtSlot();
    // The player's magnet, a passing guest: neither serves, nor blocks the booth afterwards.
    Enter(Tagged("Magnitude"));
    Enter(Tagged("Customer"));
    // A whole tick goes by, so both ways of starting, on entering and on a tick, have had their
    // chance.
    Seconds(ParkingLoaderDestination::kTickSeconds + 0.1);
    EXPECT_FALSE(booth->isLoading);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
    Enter(Tagged("Manager"));
    EXPECT_TRUE(booth->isLoading);
}

TEST_F(ParkingBoothTest, AStaffMemberWhoOnceSteppedInServesForGoodOnTheBoothsTicks) {
    engine::Collider& staff = Tagged("Cleaning Staff");
    Enter(staff);
    Leave(staff);
    EXPECT_TRUE(booth->hasNPCReception);
    CarAtSlot();
    EXPECT_FALSE(booth->isLoading);  // staff wait for the next tick
    Seconds(ParkingLoaderDestination::kTickSeconds + 0.1);
    EXPECT_TRUE(booth->isLoading);
    // The player coming and going changes nothing while staff serve.
    engine::Collider& player = Tagged("Manager");
    Enter(player);
    Leave(player);
    EXPECT_TRUE(booth->isLoading);
    // The ring was already running at the check above, so one full ring time from here is enough
    // for the fare to arrive.
    Seconds(kRingSeconds);
    EXPECT_EQ(BillsOnStack(), 5);
}

TEST_F(ParkingBoothTest, ACarThatHasNotReachedItsSlotWaitsForALaterTick) {
    Customer* first = CarAtSlot();
    // Far from its slot at x 0. The player stays in the booth, so a later tick can start the ring
    // without a second Enter().
    first->transform().SetPosition({8, 0, 0});
    Enter(Tagged("Manager"));
    EXPECT_FALSE(booth->isLoading);
    first->transform().SetPosition(lineup->lstPositionLobby[0]->transform().position());
    Seconds(ParkingLoaderDestination::kTickSeconds + 0.1);
    EXPECT_TRUE(booth->isLoading);
}

TEST_F(ParkingBoothTest, CashIsPaidInWholeBillsOfFive) {
    const struct {
        int amount;
        int bills;
    } cases[] = {{25, 5}, {24, 4}, {5, 1}, {4, 0}, {0, 0}};
    // The stack is not emptied between the cases, so the expected count adds up to 5, 9, 10, 10
    // and 10. An amount of 24 gives four bills, and the remaining 4 is dropped.
    int expected = 0;
    for (const auto& c : cases) {
        booth->CreateCash(c.amount, {0, 0, 0});
        Seconds(0.5);
        expected += c.bills;
        EXPECT_EQ(BillsOnStack(), expected) << c.amount;
    }
}

}  // namespace
