/*
 * Follows toilet stalls through waiting for supplies, being refilled, serving paying guests and
 * waiting again, then checks how a block and the registry choose among stalls. A stall has a use
 * spot and a fill spot that trade places as its state changes. The tests fire the zone triggers by
 * hand and let simulated time carry the rings to their end. Stalls start out waiting for supplies,
 * so a test that needs a usable one calls ChangeAvailableToalet after the first run of frames. The
 * stalls share one cash stack, and bills are counted over the whole world.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "content/cast/CastTemplates.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/DoorController.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/rooms/SlotMachineManagerController.h"
#include "world/rooms/ToaletController.h"
#include "world/rooms/ToaletDestination.h"
#include "world/rooms/ToaletStateController.h"
#include "world/staff/BackpackController.h"
#include "world/states/NPCCharacter.h"

namespace {

class ToiletTest : public WorldFixture {
  protected:
    static constexpr float kRefillSeconds = 0.5f;

    // The templates are registered before any test body runs because Guest() loads its blueprint
    // from the library.
    void SetUp() override {
        WorldFixture::SetUp();
        content::CastTemplates::RegisterAll();
        engine::GameObject* exit = world->CreateGameObject("Exit");
        exit->SetTag(Customer::kExitTag);
        exit->transform().SetPosition({-9, 0, -12});
        stack = world->CreateGameObject("CashStack")->AddComponent<CurrencyStackingController>();
        stack->currency = &bill;
    }
    // Both spot types have the loaderPosition and progressController members, which is all the
    // template relies on. The object is already active while it is being wired, so the world must
    // not run until the helper returns.
    template <typename Spot>
    Spot* MakeSpot(const std::string& name, engine::GameObject& parent, float ringSeconds) {
        engine::GameObject* root = world->CreateGameObject(name, &parent.transform());
        Spot* spot = root->AddComponent<Spot>();
        spot->loaderPosition =
            world->CreateGameObject("Zone", &root->transform())->AddComponent<ObjectiveLoaderPosition>();
        spot->progressController = world->CreateGameObject("Ring", &root->transform())
                                       ->AddComponent<ObjectiveLoaderProgressController>();
        spot->progressController->effectTime = ringSeconds;
        return spot;
    }
    // Without a parent the stall stands at the top of the scene; block tests pass the block's
    // root. The world has to run once afterwards before the stall's state can be relied on.
    ToaletStateController* Stall(const engine::Vec3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject* root = world->CreateGameObject("Stall", parent ? &parent->transform() : nullptr);
        root->transform().SetPosition(at);
        auto* stall = root->AddComponent<ToaletStateController>();
        stall->doorController =
            world->CreateGameObject("Door", &root->transform())->AddComponent<DoorController>();
        stall->toaletDestination = MakeSpot<ToaletDestination>("UseSpot", *root, 1);
        stall->toaletDestination->currencyStackingController = stack;
        stall->fillToaletDestination = MakeSpot<FillToaletDestination>("FillSpot", *root, kRefillSeconds);
        return stall;
    }
    // A carrier with a backpack holding `items` rolls.
    engine::Collider& Carrier(const std::string& tag, int items) {
        // The first run lets the backpack start before anything is pushed, and the half second at
        // the end lets the rolls settle. Both advance the whole world, so a ring that is already
        // running would move on as well.
        engine::GameObject* who = world->CreateGameObject(tag);
        who->SetTag(tag);
        auto* collider = who->AddComponent<engine::SphereCollider>();
        engine::GameObject* back = world->CreateGameObject("Backpack", &who->transform());
        auto* backpack = back->AddComponent<BackpackController>();
        Frames(1);
        for (int i = 0; i < items; ++i)
            backpack->PushToBackpack(*world->CreateGameObject("Roll", &back->transform()));
        Seconds(0.5);
        return *collider;
    }
    // The collider must come from Carrier: the result of the search is dereferenced without a
    // check.
    static BackpackController& BackpackOf(engine::Collider& who) {
        return *who.gameObject().GetComponentInChildren<BackpackController>();
    }
    // The new guest needs a run of frames before its character state is read or its collider
    // enters a zone; the tests below keep to that order.
    Customer* Guest() {
        return world->Instantiate(*engine::BlueprintLibrary::Load("Customers/Customer_1"))
            ->GetComponent<Customer>();
    }
    static engine::Collider& ColliderOf(Customer& guest) {
        return *guest.gameObject().GetComponent<engine::Collider>();
    }
    // A guest on its way to the stall's use spot, as the block's line sends it.
    Customer* GuestFor(ToaletDestination& use) {
        Customer* guest = Guest();
        // The entry goes straight into the queue instead of through PushMission, so the guest gets
        // its errand without the start that a first push triggers.
        guest->missions.emplace_back(&use.GetObjectiveLoaderTransform().gameObject());
        return guest;
    }
    // This is a total over the world and not per stall, so tests compare it with a running total
    // or take a difference.
    int Bills() const { return static_cast<int>(world->FindObjectsOfType<CurrencyInfo>(true).size()); }
    // Both conditions are needed: a stall showing both spots, or neither, does not count as
    // usable.
    static bool Usable(const ToaletStateController& stall) {
        return stall.ToaletDestination()->gameObject().activeSelf() &&
               !stall.FillToaletDestination()->gameObject().activeSelf();
    }

    CurrencyStackingController* stack = nullptr;
};

TEST_F(ToiletTest, ANewStallWaitsForOneCarriedItemThenOpensItsDoorAndTellsTheStaff) {
    ToaletStateController* stall = Stall({0, 0, 0});
    Frames(1);
    ASSERT_TRUE(stall->isFillState);
    EXPECT_FALSE(Usable(*stall));

    std::any slotPayload;
    // The listener writes to a local variable by reference while the bus outlives the test, so it
    // has to be removed before the test returns. The same object is kept for that removal.
    const Observer::CallBackObserver listener =
        Observer::Bind(this, [&slotPayload](const Observer::Payload& p) { slotPayload = p; });
    Observer::Instance().AddObserver(ObserverKey::CHANGE_STATE_SLOT, listener);
    FillToaletDestination* fill = stall->FillToaletDestination();
    // The three carriers separate the two conditions. The first has the right tag but no item, the
    // second has items but the wrong tag, and only the third has both.
    engine::Collider& emptyHanded = Carrier("Manager", 0);
    fill->loaderPosition->OnTriggerEnter(emptyHanded);
    Seconds(kRefillSeconds + 0.3);
    EXPECT_TRUE(stall->isFillState) << "an empty backpack is not served";

    engine::Collider& stranger = Carrier("Customer", 2);
    fill->loaderPosition->OnTriggerEnter(stranger);
    Seconds(kRefillSeconds + 0.3);
    EXPECT_TRUE(stall->isFillState) << "only staff and the player refill";

    engine::Collider& player = Carrier("Manager", 2);
    fill->loaderPosition->OnTriggerEnter(player);
    Seconds(kRefillSeconds + 0.3);
    EXPECT_FALSE(stall->isFillState);
    EXPECT_TRUE(Usable(*stall));
    EXPECT_EQ(BackpackOf(player).Count(), 1) << "one refill takes exactly one item";
    ASSERT_TRUE(slotPayload.has_value());
    EXPECT_EQ(std::any_cast<engine::GameObject*>(slotPayload), &fill->gameObject());
    // Adding a full turn before the remainder makes equal angles compare equal: -90 + 360 gives
    // 270, and 270 + 360 = 630 also leaves 270.
    const float door = std::fmod(stall->DoorController()->transform().localEulerAngles().y + 360.0f, 360.0f);
    EXPECT_NEAR(door, 270, 1) << "the door swung open";
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_STATE_SLOT, listener);
}

TEST_F(ToiletTest, AStallPaysTwentyPerUseAndWaitsForSuppliesAfterTheThirdUse) {
    ToaletStateController* stall = Stall({0, 0, 0});
    Frames(1);
    // Makes the stall usable directly, so the test needs no carrier and no refill.
    stall->ChangeAvailableToalet();
    Frames(1);
    ToaletDestination* use = stall->ToaletDestination();
    for (int visit = 1; visit <= 3; ++visit) {
        Customer* guest = GuestFor(*use);
        Frames(1);
        use->loaderPosition->OnTriggerEnter(ColliderOf(*guest));
        // Checked before any time passes, so the stall must be claimed inside the trigger call
        // itself and not when the ring ends.
        EXPECT_EQ(stall->Character(), guest->CharacterState()) << "the stall is taken while in use";
        use->loaderPosition->OnTriggerExit(ColliderOf(*guest));  // walking off does not stop the ring
        Seconds(ToaletDestination::kUseSeconds + 0.1);
        EXPECT_TRUE(guest->isMoveOut) << "visit " << visit;
        // Bills from earlier visits stay in the world, so the expected total grows: 2, 4, then 6.
        EXPECT_EQ(Bills(), 2 * visit) << "two bills of ten a use";
        // This holds on the third visit too: the stall turns to waiting for supplies only once the
        // delay below has passed.
        EXPECT_TRUE(Usable(*stall)) << "free only a moment after the use";
        Seconds(ToaletDestination::kFreeDelayRealSeconds + 0.1);
        EXPECT_TRUE(stall->IsFree());
        EXPECT_EQ(stall->isFillState, visit == 3) << "visit " << visit;
    }
    // The use count is back at zero by the time the stall waits for supplies, not left at three.
    EXPECT_EQ(use->currentCount, 0);
    EXPECT_FALSE(Usable(*stall));
}

TEST_F(ToiletTest, AStallServesOnlyTheGuestSentToItAndOneAtATime) {
    ToaletStateController* stall = Stall({0, 0, 0});
    Frames(1);
    stall->ChangeAvailableToalet();
    Frames(1);
    ToaletDestination* use = stall->ToaletDestination();
    Customer* sent = GuestFor(*use);
    Customer* passing = Guest();
    Frames(1);
    engine::GameObject* elsewhere = world->CreateGameObject("OwnBed");
    passing->missions.emplace_back(elsewhere);
    // Reserves the stall ahead of the guest's arrival, so the stranger's entry below meets a stall
    // that is claimed but not yet in use.
    stall->AsignCharacter(sent->CharacterState());

    use->loaderPosition->OnTriggerEnter(ColliderOf(*passing));
    // A full use time passes, so a wrongly started ring would have had time to finish and pay.
    Seconds(ToaletDestination::kUseSeconds + 0.1);
    EXPECT_FALSE(passing->isMoveOut) << "a guest cutting through keeps its own errand";
    EXPECT_EQ(passing->GetMission(), elsewhere);
    EXPECT_EQ(Bills(), 0);
    EXPECT_EQ(stall->Character(), sent->CharacterState()) << "the stall still waits for its guest";

    use->loaderPosition->OnTriggerEnter(ColliderOf(*sent));
    // This guest has the same errand as the one being served, so its mission alone would admit it.
    // Only the stall being occupied keeps it out.
    Customer* next = GuestFor(*use);
    Frames(1);
    use->loaderPosition->OnTriggerEnter(ColliderOf(*next));  // crowding in while the first is served
    Seconds(ToaletDestination::kUseSeconds + 0.1);
    EXPECT_TRUE(sent->isMoveOut) << "the guest sent in is served";
    EXPECT_FALSE(next->isMoveOut) << "and not displaced by the one behind it";
    // Two bills are the pay for exactly one use, so neither the stranger nor the crowding guest
    // added any.
    EXPECT_EQ(Bills(), 2);
}

TEST_F(ToiletTest, CashIsPaidInWholeBillsOfTen) {
    ToaletStateController* stall = Stall({0, 0, 0});
    Frames(1);
    struct Case {
        int amount;
        int bills;
    };
    int before = 0;
    // The amount is divided by ten and the rest is dropped: 25 pays two bills and loses 5, while 9
    // pays none. Bills pile up across the rows to 2, 2, 3 and 5, which is why each row is measured
    // against the total before it.
    for (const Case& row : {Case{25, 2}, Case{9, 0}, Case{10, 1}, Case{20, 2}}) {
        stall->ToaletDestination()->CreateCash(row.amount, {0, 0, 0});
        Frames(1);
        EXPECT_EQ(Bills() - before, row.bills) << row.amount;
        before = Bills();
    }
}

TEST_F(ToiletTest, AReservedOrWaitingStallIsNotOfferedToTheNextGuest) {
    engine::GameObject* root = world->CreateGameObject("WC");
    auto* block = root->AddComponent<ToaletController>();
    ToaletStateController* first = Stall({0, 0, 0}, root);
    ToaletStateController* second = Stall({2, 0, 0}, root);
    // The order of this list matters: with both stalls waiting, the search for one to fill returns
    // the first entry.
    block->toaletControllers = {first, second};
    Frames(1);
    EXPECT_EQ(block->GetAvailableToaletState(), nullptr) << "new stalls wait for supplies";
    EXPECT_EQ(block->GetFillToaletState(), first);
    first->ChangeAvailableToalet();
    second->ChangeAvailableToalet();
    Customer* walking = Guest();
    Frames(1);
    // The first stall is still usable but now has a guest assigned, and that alone takes it out of
    // the offer.
    first->AsignCharacter(walking->CharacterState());
    EXPECT_EQ(block->GetAvailableToaletState(), second);
    // Now one stall is reserved and the other waits for supplies, so no guest can be sent, while
    // the search for a stall to fill finds the second.
    second->ChangeFillToalet();
    EXPECT_EQ(block->GetAvailableToaletState(), nullptr);
    EXPECT_EQ(block->GetFillToaletState(), second);
}

// Measured from the origin the stalls lie 3, 9 and 3 away, so the west and east ones tie. Each
// step then rules out one candidate, by a claim or by making it usable, until none is left.
TEST_F(ToiletTest, StaffAreSentToTheNearestUnclaimedStallTheEarlierOneOnATie) {
    auto* registry = world->CreateGameObject("Registry")->AddComponent<SlotMachineManagerController>();
    engine::GameObject* westRoot = world->CreateGameObject("WC_West");
    engine::GameObject* eastRoot = world->CreateGameObject("WC_East");
    auto* west = westRoot->AddComponent<ToaletController>();
    auto* east = eastRoot->AddComponent<ToaletController>();
    ToaletStateController* westStall = Stall({-3, 0, 0}, westRoot);
    ToaletStateController* farStall = Stall({-9, 0, 0}, westRoot);
    ToaletStateController* eastStall = Stall({3, 0, 0}, eastRoot);
    west->toaletControllers = {westStall, farStall};
    east->toaletControllers = {eastStall};
    Frames(1);
    // Called directly with an empty payload, so the test does not wait for the blocks to announce
    // themselves. Both must be listed as soon as it returns.
    registry->ChangeSlotMachine({});
    ASSERT_EQ(registry->SlotMachines().size(), 2u);

    engine::GameObject* target = world->CreateGameObject("Cleaner");
    Customer* other = Guest();
    Customer* self = Guest();
    Frames(1);
    // The asker's own character is passed along so that its own claim can be told from someone
    // else's.
    NPCCharacter* me = self->CharacterState();
    EXPECT_EQ(registry->GetNearSlotMachine(*target, me), westStall) << "a tie goes to the earlier block";
    westStall->AsignCharacter(other->CharacterState());
    EXPECT_EQ(registry->GetNearSlotMachine(*target, me), eastStall) << "a claimed stall is skipped";
    eastStall->AsignCharacter(me);
    EXPECT_EQ(registry->GetNearSlotMachine(*target, me), eastStall) << "but not by the one who claimed it";
    eastStall->ChangeAvailableToalet();
    EXPECT_EQ(registry->GetNearSlotMachine(*target, me), farStall) << "usable stalls are not candidates";
    farStall->ChangeAvailableToalet();
    // The two usable stalls need no supplies and the west one is still claimed by the other guest,
    // so null is the answer for no work.
    EXPECT_EQ(registry->GetNearSlotMachine(*target, me), nullptr);
}

// Nothing here calls ChangeSlotMachine, so the registry has to find the block by itself when
// asked.
TEST_F(ToiletTest, TheRegistryAskedBeforeAnyBlockAnnouncedItselfTakesTheBlocksInTheScene) {
    auto* registry = world->CreateGameObject("Registry")->AddComponent<SlotMachineManagerController>();
    engine::GameObject* root = world->CreateGameObject("WC_1");
    auto* block = root->AddComponent<ToaletController>();
    ToaletStateController* stall = Stall({2, 0, 0}, root);
    block->toaletControllers = {stall};
    Frames(0.5);  // well before the block's notice
    ASSERT_EQ(registry->SlotMachines().size(), 1u) << "the tutorial reads the first block from here";
    EXPECT_EQ(registry->SlotMachines().front().Get(), block);
    stall->ChangeFillToalet();
    engine::GameObject* target = world->CreateGameObject("Cleaner");
    // Null is accepted as the asker: an unclaimed stall is found without saying who wants it.
    EXPECT_EQ(registry->GetNearSlotMachine(*target, nullptr), stall);
}

}  // namespace
