/*
 * Checks how guests leave: the choice between a toilet queue and the exit, getting up from bed,
 * swapping the lying model, and the request bubble. The fixture registers the cast templates and
 * places a tagged exit, and the tests add guests and toilet blocks as they need them. The choice
 * is random, so the tests use many guests and check totals or outcomes that must hold for each of
 * them.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/rooms/ToaletController.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCLayState.h"
#include "world/states/NPCMoveController.h"

namespace {

class LeavingTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Must run before Guest(), which loads its blueprint by name from the library.
        content::CastTemplates::RegisterAll();
        exit = world->CreateGameObject("Exit");
        // The exit carries the tag that Customer defines for it; the guests running out are later
        // expected to target this object's position.
        exit->SetTag(Customer::kExitTag);
        exit->transform().SetPosition({-9, 0, -12});
    }
    Customer* Guest() {
        return world->Instantiate(*engine::BlueprintLibrary::Load("Customers/Customer_1"))
            ->GetComponent<Customer>();
    }
    // The slots get no positions of their own: the tests here use only how many there are and
    // where the block stands.
    ToaletController* Block(const engine::Vec3& at, int slots, bool available) {
        engine::GameObject* root = world->CreateGameObject("WC");
        root->transform().SetPosition(at);
        auto* block = root->AddComponent<ToaletController>();
        auto* line = root->AddComponent<NPCLineupController>();
        for (int i = 0; i < slots; ++i)
            line->lstPositionLobby.emplace_back(world->CreateGameObject("Slot", &root->transform()));
        block->npcLineupController = line;
        block->isAvailable = available;
        return block;
    }
    int Queued(ToaletController* block) { return block->npcLineupController->GetNPCOnLineUp(); }

    engine::GameObject* exit = nullptr;
};

TEST_F(LeavingTest, MostLeavingGuestsQueueAtTheNearestOpenToiletTheRestRunOut) {
    ToaletController* far = Block({30, 0, 0}, 50, true);
    ToaletController* near = Block({3, 0, 0}, 50, true);
    // The closed block is nearest to the origin, so guests would gather here if availability were
    // ignored. The 50 slots exceed the 40 guests, so no queue can fill up and push guests to the
    // far block.
    ToaletController* closed = Block({1, 0, 0}, 50, false);
    constexpr int kGuests = 40;
    int runningOut = 0;
    for (int i = 0; i < kGuests; ++i) {
        Customer* guest = Guest();
        guest->RandomMoveOutAction();
        if (guest->isMoveOut) ++runningOut;
    }
    EXPECT_EQ(Queued(near) + runningOut, kGuests);
    EXPECT_EQ(Queued(far), 0);
    EXPECT_EQ(Queued(closed), 0);
    // About three in four: well away from none and from all.
    EXPECT_GT(Queued(near), kGuests / 2);
    // With 40 guests the bounds are 20 and, in integer division, 600 / 16 = 37. From 21 to 36
    // queued guests pass, around an expected 30.
    EXPECT_LT(Queued(near), kGuests * 15 / 16);
}

TEST_F(LeavingTest, WithEveryToiletFullOrClosedEveryGuestRunsToTheExit) {
    ToaletController* full = Block({3, 0, 0}, 1, true);
    // One guest takes the only slot, so this open block has no room left.
    full->AddToLineup(Guest(), ObjectState::Move, ObjectState::Idle, 4.5f);
    Block({2, 0, 0}, 5, false);
    // If about one guest in four runs out by chance, twelve in a row would do so about once in 17
    // million runs. Passing therefore shows that the full and closed blocks were rejected.
    for (int i = 0; i < 12; ++i) {
        Customer* guest = Guest();
        // Gives the guest a pending mission, so the HasMissions check below shows that leaving
        // clears it.
        guest->PushMission(exit);
        guest->RandomMoveOutAction();
        EXPECT_TRUE(guest->isMoveOut);
        EXPECT_FALSE(guest->HasMissions());
        EXPECT_EQ(guest->MoveController()->target, exit->transform().position());
        EXPECT_EQ(guest->MoveController()->agent->speed, Customer::kLeaveSpeed);
        EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Run);
    }
    EXPECT_EQ(Queued(full), 1);
}

TEST_F(LeavingTest, AGuestLeavingTheBedPopsUpAndThenWalks) {
    Customer* guest = Guest();
    NPCCharacter* character = guest->CharacterState();
    character->ChangeState(ObjectState::Lay);
    Seconds(0.5);
    auto* lay = dynamic_cast<NPCLayState*>(character->GetStateChange(ObjectState::Lay));
    ASSERT_NE(lay, nullptr);
    EXPECT_EQ(lay->rootModelPlace->transform().localPosition(), lay->offset);
    // Idle is requested, but the guest first passes through Appear and ends in Move. The checks at
    // 0.1 and 0.6 s fall in those two states, and by the second the model is back from the lying
    // offset to its parent's origin.
    character->ChangeState(ObjectState::Idle);
    Seconds(0.1);
    EXPECT_EQ(character->CurrentState(), ObjectState::Appear);
    Seconds(0.5);
    EXPECT_EQ(character->CurrentState(), ObjectState::Move);
    EXPECT_EQ(lay->rootModelPlace->transform().localPosition(), engine::Vec3(0));
}

TEST_F(LeavingTest, ChangeModelSwapsTheLyingLookAtOnceAndIgnoresUnknownVariants) {
    Customer* guest = Guest();
    auto* lay = guest->gameObject().GetComponentInChildren<NPCLayState>(true);
    ASSERT_NE(lay, nullptr);
    engine::Transform& model = lay->rootModelPlace->transform();
    ASSERT_EQ(model.childCount(), 1u);
    // The id is compared, not the pointer, because a new object may reuse the address of a removed
    // one.
    const engine::ObjectId before = model.GetChild(0)->gameObject().Id();
    // There is no variant 7, so the current look must stay in place.
    lay->ChangeModel(7);
    EXPECT_EQ(model.GetChild(0)->gameObject().Id(), before);
    lay->ChangeModel(2);
    ASSERT_EQ(model.childCount(), 1u);  // the old look has left already, not at the frame's end
    EXPECT_NE(model.GetChild(0)->gameObject().Id(), before);
    EXPECT_EQ(model.GetChild(0)->gameObject().name(), "Look");
}

TEST_F(LeavingTest, AGuestsRequestBubbleShowsOverItWhileItWavesAndHides) {
    Customer* guest = Guest();
    engine::Blueprint bubble{"Bubble", [](engine::GameObject&) {}};
    // The guest is given the address of a local blueprint, which has to live until the bubble has
    // been made.
    guest->specialRequestController = &bubble;
    guest->ShowSpecialRequest();
    ASSERT_TRUE(guest->specialRequest);
    EXPECT_EQ(guest->specialRequest->transform().parent(), &guest->transform());
    EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Waving);
    guest->HideSpecialRequest();
    // Hiding deactivates the bubble but keeps the object, so the reference can still be read here.
    EXPECT_FALSE(guest->specialRequest->activeSelf());
}

}  // namespace
