/*
 * Plays check-in, sleep, tipping and the VIP's visit on objects built from the content templates,
 * calling trigger handlers by hand and moving time on with Seconds. SetUp builds one desk and one
 * suite, so the desk has a single room to offer. The helpers bring a guest to bed or a VIP to the
 * ground, and the tests then read character states, room flags and the worth of the cash stack.
 * Waits add up within a test, so changing one shifts the moment of each later check.
 */
#include <gtest/gtest.h>

#include "content/boosters/VipContent.h"
#include "content/cast/CastTemplates.h"
#include "content/props/FrontDesk.h"
#include "content/props/GuestRoom.h"
#include "content/props/PropCatalog.h"
#include "content/props/PropTestKit.h"
#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/guests/FrontDeskController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/VIPCustomer.h"
#include "world/money/CurrencyInfo.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/VIPRoomController.h"
#include "world/states/NPCCharacter.h"

namespace {

using content::test::FindPath;

// The desk, the VIP suite and the VIP from their templates. Nobody walks (there is no
// navigation mesh): guests are put into the bed's zone as their walk would.
class VipSuiteTest : public WorldFixture {
  protected:
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        // Fixes the tips at 5 for Customer_1 and 50 for the VIP; the stack checks below count on
        // these amounts.
        tables["Data/Customer_List.csv"] = "Customer_1,5\nVIP,50\n";
    }
    void SetUp() override {
        WorldFixture::SetUp();
        content::CastTemplates::RegisterAll();
        content::PropCatalog::Register();
        content::RegisterVipContent();
        money->moneyCurrencyBlueprint = engine::BlueprintLibrary::Load("Props/Cash/Bill");
        engine::GameObject* deskObject = world->CreateGameObject("FrontDesk");
        content::BuildFrontDesk(*deskObject);
        roomObject = world->CreateGameObject("VipRoom");
        content::BuildGuestRoom(*roomObject, {.name = "VipRoom", .vip = true});
        Frames(2);
        desk = deskObject->GetComponent<FrontDeskController>();
        room = roomObject->GetComponent<VIPRoomController>();
        lineup = FindPath(*deskObject, "Lineup_0")->GetComponent<NPCLineupController>();
        engine::GameObject* player = world->CreateGameObject("Player");
        // The player has two colliders under different tags: the body, used at the reception, and
        // a child that reaches the cleaning spots.
        player->SetTag("Manager");
        playerBody = player->AddComponent<engine::SphereCollider>();
        engine::GameObject* reach = world->CreateGameObject("Reach", &player->transform());
        reach->SetTag(CleanObjectiveDestination::kPlayerTag);
        cleanReach = reach->AddComponent<engine::SphereCollider>();
    }
    engine::Collider& BodyOf(Customer& guest) { return *guest.gameObject().GetComponent<engine::Collider>(); }
    // Hands the guest's own collider to the bed's trigger handler, in place of a physics overlap.
    void EnterBed(Customer& guest) { room->SleepPosition()->loaderPosition->OnTriggerEnter(BodyOf(guest)); }
    Customer* CheckInAndSleep() {
        engine::GameObject* made =
            world->Instantiate(*engine::BlueprintLibrary::Load("Customers/Customer_1"));
        auto* guest = made->GetComponent<Customer>();
        lineup->AddToLineup(guest, ObjectState::Move, ObjectState::Idle, 7);
        // Put on the first lobby place by hand, before the player steps up to the reception, since
        // the guest cannot walk there.
        made->transform().SetPosition(lineup->lstPositionLobby[0]->transform().position());
        desk->receptionist->OnTriggerEnter(*playerBody);
        // The player stays at the reception for 2 s and leaves it before the guest goes to bed.
        Seconds(2);
        desk->receptionist->OnTriggerExit(*playerBody);
        EnterBed(*guest);
        return guest;
    }
    VIPCustomer* LandVip() {
        engine::GameObject* made =
            world->Instantiate(*engine::BlueprintLibrary::Load(content::kVipGuestTemplate));
        made->transform().SetPosition({0, 0, -6});
        auto* vip = made->GetComponent<VIPCustomer>();
        vip->ShowVIP(3);
        // Half a second more than the 3 given to ShowVIP, so callers get a VIP that has already
        // landed.
        Seconds(3.5);
        return vip;
    }
    int WorthOnRoomStack() {
        int worth = 0;
        // Adds up amounts, not bills, and skips empty cells: a 5 and a 2 make 7.
        for (const auto& cell : room->CurrencyStackingController()->stacking)
            if (engine::GameObject* held = cell.Get()) worth += held->GetComponent<CurrencyInfo>()->amount;
        return worth;
    }
    void CleanEverything() {
        for (const auto& spot : room->cleanDestinations)
            if (CleanObjectiveDestination* live = spot.Get();
                live && live->gameObject().activeInHierarchy()) {
                live->loaderPosition->OnTriggerEnter(*cleanReach);
                Seconds(6);
            }
        Seconds(1);
    }

    engine::GameObject* roomObject = nullptr;
    FrontDeskController* desk = nullptr;
    VIPRoomController* room = nullptr;
    NPCLineupController* lineup = nullptr;
    engine::SphereCollider* playerBody = nullptr;
    engine::SphereCollider* cleanReach = nullptr;
};

TEST_F(VipSuiteTest, TheVipLandsFromTheSkyWithItsJetAndComesToRestOnTheGround) {
    engine::GameObject* made =
        world->Instantiate(*engine::BlueprintLibrary::Load(content::kVipGuestTemplate));
    auto* vip = made->GetComponent<VIPCustomer>();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(made->CompareTag("VIP"));
    vip->ShowVIP(3);
    Frames(1);
    // One frame in, the model is still more than 40 up; 3.2 s later it has to be within a
    // millimetre of the ground.
    EXPECT_GT(vip->vipModel->transform().localPosition().y, 40);
    Seconds(3.2);
    EXPECT_NEAR(vip->vipModel->transform().localPosition().y, 0, 1e-3);
}

TEST_F(VipSuiteTest, AnOrdinaryGuestSleepsInTheSuiteAndTipsAsInAnyRoom) {
    Customer* guest = CheckInAndSleep();
    ASSERT_EQ(room->customer.size(), 1u);
    EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Lay);
    Seconds(4.5);
    EXPECT_EQ(WorthOnRoomStack(), 5);  // its row's tip; the check-in cash is on the desk
}

TEST_F(VipSuiteTest, TheVipEmptiesTheSuiteSleepsThrowingBillsThenFliesAwayAndTheSuiteServesAgain) {
    VIPCustomer* vip = LandVip();
    // The raw pointer cannot tell whether the VIP still exists; the Ref turns empty once it is
    // destroyed, which the end of the test checks.
    engine::Ref<VIPCustomer> vipRef = vip;
    Customer* sleeper = CheckInAndSleep();
    Seconds(5);  // the sleeper has tipped: its stay ends 4 s later
    // The bed is made the VIP's mission before the room takes the VIP in.
    vip->PushMission(room->GetSleepPosition());
    room->AddVIP({engine::Ref<Customer>(vip)});
    // The sleeper is sent straight out, and no check-in is offered the suite meanwhile.
    EXPECT_TRUE(sleeper->isMoveOut);
    EXPECT_TRUE(sleeper->GetMission() == nullptr);
    EXPECT_FALSE(room->IsAvailableRoom());
    // The suite is the only room built, so once it is taken the desk finds none.
    EXPECT_EQ(desk->CheckHasRoom(), nullptr);
    EXPECT_EQ(vip->CharacterState()->CurrentState(), ObjectState::VIPMove);

    // The sleeper's tip, and whatever was thrown on the walk so far, already lie on the stack, so
    // the later differences leave them out.
    const int before = WorthOnRoomStack();
    EnterBed(*vip);
    EXPECT_EQ(vip->CharacterState()->CurrentState(), ObjectState::Lay);
    Seconds(1);
    // A second at 0.05 s a bill is 20 bills of 2, or 40; asking for 38 allows for one bill fewer.
    EXPECT_GE(WorthOnRoomStack() - before, 38);  // bills of 2, twenty a second, onto the room's stack
    // The sleeper's stay has run out meanwhile; it ends nothing of the VIP's.
    Seconds(3.5);
    EXPECT_EQ(vip->CharacterState()->CurrentState(), ObjectState::Lay);
    EXPECT_TRUE(room->isVIPCustomer);
    // The VIP has lain for 1 + 3.5 = 4.5 s, about 180 in bills plus the tip of 50. The bound
    // counts only 4 s of bills, 160 + 50 = 210, which leaves a margin.
    EXPECT_GE(WorthOnRoomStack() - before, 2 * 20 * 4 + 50);  // and the VIP's tip from its row
    // The errand is already off the queue while the VIP still lies in bed.
    EXPECT_FALSE(vip->HasMissions());

    Seconds(4);  // the VIP's own stay
    EXPECT_TRUE(vip->IsLeaving());
    EXPECT_FALSE(room->isVIPCustomer);
    Seconds(6);
    EXPECT_FALSE(vipRef);  // flown off and gone
    Seconds(1.5);
    // The suite is cleaned before it is asked for again, and the desk then has to offer this same
    // room.
    CleanEverything();
    EXPECT_TRUE(room->IsAvailableRoom());
    EXPECT_EQ(desk->CheckHasRoom(), room);
}

TEST_F(VipSuiteTest, AGuestOtherThanTheVipIsSentOffTheVipsBed) {
    VIPCustomer* vip = LandVip();
    vip->PushMission(room->GetSleepPosition());
    room->AddVIP({engine::Ref<Customer>(vip)});
    engine::GameObject* made = world->Instantiate(*engine::BlueprintLibrary::Load("Customers/Customer_1"));
    auto* stray = made->GetComponent<Customer>();
    // The stray reaches the bed first, without a check-in; it has to be turned away and leave the
    // bed free for the VIP.
    EnterBed(*stray);
    EXPECT_TRUE(stray->isMoveOut);
    EnterBed(*vip);
    EXPECT_EQ(vip->CharacterState()->CurrentState(), ObjectState::Lay);
}

}  // namespace
