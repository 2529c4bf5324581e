/*
 * Checks how an ice cream stand serves its guests: the stand calls the head of its line to the
 * counter, and the counter makes a cone once it has both a guest and a server. The fixture wires
 * stand, line, counter, ring and cash stack by hand, and the tests call the zones' trigger
 * handlers directly, so nobody has to walk there. When the ring is full the guest gets the cone
 * and moves out, bills land on the stack, and stand and counter both let go of the guest.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/IceCreamController.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/CustomerLoaderPosition.h"

namespace {

class IceCreamCounterTest : public WorldFixture {
  protected:
    static constexpr float kRingSeconds = 2.5f;

    void SetUp() override {
        WorldFixture::SetUp();
        content::CastTemplates::RegisterAll();
        guestTemplate = engine::BlueprintLibrary::Load("Customers/Customer_1");
        // The name matters, because ConeInHand() finds the cone by it.
        cone = {"Cone", [](engine::GameObject&) {}};

        engine::GameObject* root = world->CreateGameObject("IceCream");
        // Kept inactive while the references are filled in and switched on at the end of SetUp, so
        // the components start fully wired.
        root->SetActive(false);
        stand = root->AddComponent<IceCreamController>();
        engine::GameObject* line = world->CreateGameObject("Lineup", &root->transform());
        stand->lineupController = line->AddComponent<NPCLineupController>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* slot = world->CreateGameObject("Slot", &line->transform());
            // The slots run back at z -3, -4.3 and -5.6, and index 0 is the head of the line.
            slot->transform().SetPosition({0, 0, -3.0f - 1.3f * static_cast<float>(i)});
            stand->lineupController->lstPositionLobby.emplace_back(slot);
        }
        stack = world->CreateGameObject("CashStack", &root->transform())
                    ->AddComponent<CurrencyStackingController>();
        stand->currencyStackingController = stack;

        engine::GameObject* spot = world->CreateGameObject("Counter", &root->transform());
        spot->transform().SetPosition({0, 0, -1.3f});
        counter = spot->AddComponent<CustomerLoaderPosition>();
        counter->tags = {"Customer"};
        counter->loaderPosition =
            world->CreateGameObject("Zone", &spot->transform())->AddComponent<ObjectiveLoaderPosition>();
        engine::GameObject* server = world->CreateGameObject("Staff", &root->transform());
        server->transform().SetPosition({0, 0, 1.25f});
        counter->staffPosition = server->AddComponent<ObjectiveLoaderPosition>();
        counter->progressController = world->CreateGameObject("Ring", &server->transform())
                                          ->AddComponent<ObjectiveLoaderProgressController>();
        counter->progressController->effectTime = kRingSeconds;
        counter->iceCreamObj = &cone;
        // Stand and counter share one zone, so the place a guest is sent to is also the place
        // whose trigger makes the guest the counter's customer.
        stand->customerPosition = counter->loaderPosition;
        root->SetActive(true);
        Frames(1);
    }
    Customer* Guest() { return world->Instantiate(*guestTemplate)->GetComponent<Customer>(); }
    engine::Collider& Body(Customer* guest) { return *guest->gameObject().GetComponent<engine::Collider>(); }
    // The guest reaches the counter.
    void StepUp(Customer* guest) { counter->loaderPosition->OnTriggerEnter(Body(guest)); }
    void ServerIn(engine::Collider& who) { counter->staffPosition->OnTriggerEnter(who); }
    void ServerOut(engine::Collider& who) { counter->staffPosition->OnTriggerExit(who); }
    int BillsOnStack() const { return BillsOn(*stack); }
    // The cone the guest holds, if any.
    engine::GameObject* ConeInHand(Customer* guest) {
        // A guest without a left hand gives null just as an empty hand does, so the serving test
        // asserts the hand first.
        engine::Transform* hand = guest->LeftHand();
        if (!hand) return nullptr;
        for (engine::Transform* child : hand->children())
            if (child->gameObject().name() == "Cone") return &child->gameObject();
        return nullptr;
    }

    const engine::Blueprint* guestTemplate = nullptr;
    engine::Blueprint cone;
    IceCreamController* stand = nullptr;
    CustomerLoaderPosition* counter = nullptr;
    CurrencyStackingController* stack = nullptr;
};

TEST_F(IceCreamCounterTest, TheStandCallsTheHeadGuestUpOnItsTickOneGuestAtATime) {
    Customer* first = Guest();
    Customer* second = Guest();
    for (Customer* guest : {first, second}) {
        stand->lineupController->AddToLineup(guest, ObjectState::Move, ObjectState::Idle, 7);
        // Puts the guest on the slot it was just given, so the result does not depend on walking
        // time.
        guest->transform().SetPosition(stand->lineupController->GetLastPosition());
    }
    // The first look comes 0.2 s before the tick is due, the second 0.1 s after it.
    Seconds(IceCreamController::kAssignSeconds - 0.2);
    EXPECT_FALSE(stand->currentCustomer);
    Seconds(0.3);
    EXPECT_EQ(stand->currentCustomer.Get(), first);
    EXPECT_EQ(first->GetMission(), &counter->loaderPosition->gameObject());
    // With the second guest already on the front slot, being late cannot be what holds it back.
    second->transform().SetPosition(stand->lineupController->lstPositionLobby[0]->transform().position());
    Seconds(IceCreamController::kAssignSeconds);
    EXPECT_EQ(stand->currentCustomer.Get(), first);  // the second waits for the first to be served
    EXPECT_EQ(stand->lineupController->GetNPCOnLineUp(), 1);
}

TEST_F(IceCreamCounterTest, AGuestWaitsForAServerAndLeavesWithAConeOnceServed) {
    Customer* guest = Guest();
    // Set directly, which skips the line and the stand's tick.
    stand->currentCustomer = guest;
    StepUp(guest);
    // One second longer than the ring takes, so a cone started without a server would be done by
    // now.
    Seconds(kRingSeconds + 1);
    EXPECT_FALSE(counter->isLoading);  // nobody behind the counter
    EXPECT_EQ(counter->customer.Get(), guest);
    engine::Collider& player = Tagged("Manager");
    ServerIn(player);
    EXPECT_TRUE(counter->isLoading);
    // Stepping away does not stop a cone already being made.
    ServerOut(player);
    EXPECT_FALSE(counter->staffCollider);
    // Covers the whole ring, the jump that follows it and a small margin.
    Seconds(kRingSeconds + CustomerLoaderPosition::kJumpSeconds + 0.2);
    ASSERT_NE(guest->LeftHand(), nullptr);
    EXPECT_NE(ConeInHand(guest), nullptr);
    EXPECT_TRUE(guest->isMoveOut);
    EXPECT_FALSE(counter->isLoading);
    EXPECT_FALSE(counter->customer);
    EXPECT_FALSE(stand->currentCustomer);
    EXPECT_EQ(BillsOnStack(), 4);  // 20 as bills of 5
}

TEST_F(IceCreamCounterTest, OnlyTheServedGuestCountsWhileAConeIsBeingMade) {
    Customer* served = Guest();
    Customer* passing = Guest();
    // The server comes first here, so it is the guest's step that starts the ring.
    ServerIn(Tagged("Manager"));
    StepUp(served);
    ASSERT_TRUE(counter->isLoading);
    StepUp(passing);
    EXPECT_EQ(counter->customer.Get(), served);
    Seconds(kRingSeconds + 0.5);
    EXPECT_NE(ConeInHand(served), nullptr);
    EXPECT_EQ(ConeInHand(passing), nullptr);
    EXPECT_FALSE(passing->isMoveOut);
}

TEST_F(IceCreamCounterTest, StaffWhoOnceStoodBehindTheCounterServeForGood) {
    engine::Collider& staff = Tagged("Cleaning Staff");
    ServerIn(staff);
    ServerOut(staff);
    // The flag outlives the exit although staffCollider is cleared, and it is enough for the next
    // guest to be served at once.
    EXPECT_TRUE(counter->hasStaff);
    Customer* guest = Guest();
    StepUp(guest);
    EXPECT_TRUE(counter->isLoading);
    EXPECT_FALSE(counter->staffCollider);
}

TEST_F(IceCreamCounterTest, OthersBehindTheCounterAreNoServers) {
    // Standing in the staff zone is not enough: the tag decides, and neither of these two makes
    // HasServer() true.
    ServerIn(Tagged("Magnitude"));
    ServerIn(Tagged("Customer"));
    Customer* guest = Guest();
    StepUp(guest);
    EXPECT_FALSE(counter->isLoading);
    EXPECT_FALSE(counter->HasServer());
}

}  // namespace
