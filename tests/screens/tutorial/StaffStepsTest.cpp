/*
 * Plays two tutorial steps in a row in a small hand-built scene: the pointing hand over a staff
 * pad until the hire, then over the storage's pick-up until a supply is taken. Objects are put
 * together while inactive and switched on when complete, and trigger entries are called directly
 * instead of moving a body through physics. Saved progress decides which step runs and whether its
 * target is on offer, so it is written before the objects that read it appear. Waits are built
 * from the game's own delay constants plus a small margin.
 */
#include <gtest/gtest.h>

#include "../HudFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenService.h"
#include "world/progression/OtherNPCPosition.h"
#include "world/rooms/ObjectiveLoaderDestination.h"
#include "world/staff/BackpackController.h"
#include "world/staff/PlayerLoaderDestination.h"

namespace hudtest {
namespace {

// The tutorial's staff and storage steps: the hand over the first staff pad, passed by the
// hire; then the hand over the storage's pick-up once the first toilet block is built,
// passed by picking a supply up.
class StaffStepsTest : public HudFixture {
  protected:
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        tables["Data/NPC_Unlock.csv"] = "NPC_1,Room Attendant,100,200,,,Room_1,,,,Room_3,1,Room_3,2\n";
    }
    void SetUp() override {
        HudFixture::SetUp();
        // The base fixture may already have added the service, so it is added just when it is
        // missing.
        if (!world->GetService<engine::TweenService>()) world->AddService<engine::TweenService>();
        saves->TutorialLocalData()->Save(static_cast<int>(TutorialIndexEnum::FocusFrontDesk));
        saves->MoneyLocalData()->Save(500);
        saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_3", 1, false, 0});
    }
    // The body is made on first use and then reused, so the hire and the pick-up are done by one
    // player with one backpack. The tag marks it as the player's body for the pads, and the
    // backpack has to have room, here 3, for a supply to be picked up.
    engine::Collider& Player() {
        if (!player) {
            GameObject* body = world->CreateGameObject("Player");
            body->SetTag(UnlockObject::kPlayerBodyTag);
            player = body->AddComponent<engine::SphereCollider>();
            world->CreateGameObject("Backpack", &body->transform())
                ->AddComponent<BackpackController>()
                ->SetMaxAmount(3);
        }
        return *player;
    }
    // Builds either kind of storage spot, as both take the same zone, progress ring and supply.
    // The root stays inactive until all of these are assigned, so the spot doesn't come alive with
    // empty references.
    template <typename Spot>
    Spot& MakeSpot(GameObject& parent, const char* name, Vec3 at) {
        GameObject* root = world->CreateGameObject(name, &parent.transform());
        root->SetActive(false);
        root->transform().SetPosition(at);
        auto* spot = root->AddComponent<Spot>();
        spot->loaderPosition =
            world->CreateGameObject("Zone", &root->transform())->AddComponent<ObjectiveLoaderPosition>();
        spot->progressController = world->CreateGameObject("Ring", &root->transform())
                                       ->AddComponent<ObjectiveLoaderProgressController>();
        // Sets how long the ring takes, 0.5 s; the 0.7 s wait at the end of the test relies on it.
        spot->progressController->effectTime = 0.5f;
        spot->objectiveObject = &roll;
        root->SetActive(true);
        return *spot;
    }

    engine::Collider* player = nullptr;
    // Spots keep a pointer to this blueprint, so it lives as long as the fixture.
    engine::Blueprint roll{"Roll", [](GameObject&) {}};
};

TEST_F(StaffStepsTest, TheHandLeadsToTheFirstStaffPadAndThenToWhereSuppliesArePickedUp) {
    GameObject* slot = world->CreateGameObject("NPC_1");
    slot->SetActive(false);
    slot->transform().SetPosition({4, 0, -3});
    slot->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    GameObject* shown = world->CreateGameObject("TimerBuild", &slot->transform());
    GameObject* marker = world->CreateGameObject("Unlock", &slot->transform());
    auto* pad = slot->AddComponent<OtherNPCPosition>();
    // Has to match the id in the unlock table above, which is how the pad is tied to its row.
    pad->id = "NPC_1";
    pad->timerBuild = shown;
    pad->areaUnlock = marker;
    slot->SetActive(true);
    Frame();

    // The desk step passes: the pad is already on offer, so the hand comes at once.
    SetStep(TutorialIndexEnum::UnlockCleaner);
    Frame();
    ASSERT_TRUE(HandShown());
    // The hand is compared with the slot's own position, x 4 and z -3; height is left out.
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().x, 4);
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().z, -3);

    pad->OnTriggerEnter(Player());
    // Covers the delay after stepping on the pad and the time the payment takes to fill, with 0.2
    // s to spare.
    Seconds(UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.2);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::UnlockStorage)) << "the hire passes the step";
    EXPECT_FALSE(HandShown());

    // The storage is built after the first toilet block: its hint points at the pick-up.
    saves->ObjectInformationLocalData()->SaveObjectInformation({"WC_1", 1, false, 0});
    GameObject* storage = world->CreateGameObject("Storage");
    // Both spots share z = 8 and differ in x, -2 against 1, so the x check below tells the pick-up
    // from the shelf.
    MakeSpot<ObjectiveLoaderDestination>(*storage, "Shelf", {-2, 0, 8});
    auto& pickUp = MakeSpot<PlayerLoaderDestination>(*storage, "PickUp", {1, 0, 8});
    // The spot first looks at the progress after one delay and shows its hint after another; a
    // shorter wait would find no hand.
    Seconds(ObjectiveLoaderDestination::kFirstLookSeconds + ObjectiveLoaderDestination::kHintDelaySeconds +
            0.1);
    ASSERT_TRUE(HandShown());
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().x, 1);
    EXPECT_FLOAT_EQ(tutorial->currentTutorialObj->transform().position().z, 8);

    pickUp.loaderPosition->OnTriggerEnter(Player());
    Seconds(0.7);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::OpenAbilityPopup)) << "a supply picked up";
}

}  // namespace
}  // namespace hudtest
