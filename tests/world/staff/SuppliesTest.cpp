/*
 * Checks the two places where the player handles supplies, a pick-up that fills the backpack and a
 * bin that empties it, and the search for the nearest shelf. Both places work one item per ring
 * and repeat while the player stays, so a single entry is enough to fill or empty the backpack.
 * The tests call the zone triggers directly and wait in multiples of the ring time. The shelf
 * search runs no time at all and depends only on positions, active state and list order.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/staff/BackpackController.h"
#include "world/staff/PlayerLoaderDestination.h"
#include "world/staff/RecycleBinDestination.h"
#include "world/staff/StorageManagerController.h"

namespace {

class SuppliesTest : public WorldFixture {
  protected:
    static constexpr float kRingSeconds = 0.5f;
    static constexpr int kCapacity = 2;

    // The object is inactive while zone and ring are attached and is switched on last, so a spot
    // never becomes active without them. Settings of one spot type only are left to the caller.
    template <typename Spot>
    Spot* MakeSpot(const std::string& name) {
        engine::GameObject* root = world->CreateGameObject(name);
        root->SetActive(false);
        Spot* spot = root->AddComponent<Spot>();
        spot->loaderPosition =
            world->CreateGameObject("Zone", &root->transform())->AddComponent<ObjectiveLoaderPosition>();
        spot->progressController = world->CreateGameObject("Ring", &root->transform())
                                       ->AddComponent<ObjectiveLoaderProgressController>();
        spot->progressController->effectTime = kRingSeconds;
        root->SetActive(true);
        return spot;
    }
    // The limit of two lets a test see a partly filled backpack before it is full.
    engine::Collider& Carrier(const std::string& tag) {
        engine::GameObject* who = world->CreateGameObject(tag);
        who->SetTag(tag);
        auto* collider = who->AddComponent<engine::SphereCollider>();
        auto* backpack =
            world->CreateGameObject("Backpack", &who->transform())->AddComponent<BackpackController>();
        backpack->SetMaxAmount(kCapacity);
        return *collider;
    }
    // Works only for colliders made by Carrier, since a missing backpack is not checked for.
    static BackpackController& BackpackOf(engine::Collider& who) {
        return *who.gameObject().GetComponentInChildren<BackpackController>();
    }

    engine::Blueprint roll{"Roll", [](engine::GameObject&) {}};
};

TEST_F(SuppliesTest, ThePlayerPicksUpOneItemPerRingUntilFullAndThrowsThemAwayAtTheBin) {
    auto* pickUp = MakeSpot<PlayerLoaderDestination>("PickUp");
    pickUp->objectiveObject = &roll;
    auto* bin = MakeSpot<RecycleBinDestination>("Bin");
    engine::GameObject* title = world->CreateGameObject("Title", &bin->transform());
    // Hidden at first, so that seeing it later can only be due to someone entering the bin.
    title->SetActive(false);
    bin->title = title;
    Frames(1);

    engine::Collider& guest = Carrier("Customer");
    engine::Collider& player = Carrier("Manager");
    Frames(1);
    // The guest's exit is never sent, so the player's entry below also shows that a refused
    // visitor does not hold the spot.
    pickUp->loaderPosition->OnTriggerEnter(guest);
    Seconds(kRingSeconds + 0.2);
    EXPECT_TRUE(BackpackOf(guest).IsEmpty()) << "only the player uses the pick-up";

    pickUp->loaderPosition->OnTriggerEnter(player);
    Seconds(kRingSeconds + 0.1);
    EXPECT_EQ(BackpackOf(player).Count(), 1);
    // Three more rings pass with room for just one item, so a third would show up if the limit
    // were ignored.
    Seconds(kRingSeconds * 3);
    EXPECT_EQ(BackpackOf(player).Count(), kCapacity) << "stops at a full backpack";
    EXPECT_EQ(pickUp->npc.Get(), nullptr) << "and stops serving the player";
    pickUp->loaderPosition->OnTriggerExit(player);

    // The guest is tried first, while the title is still hidden, so a wrong reaction would be
    // visible.
    bin->loaderPosition->OnTriggerEnter(guest);
    EXPECT_FALSE(title->activeSelf()) << "the bin is the player's";
    bin->loaderPosition->OnTriggerEnter(player);
    EXPECT_TRUE(title->activeSelf());
    Seconds(kRingSeconds + 0.1);
    // One ring takes one item: 2 - 1 leaves 1.
    EXPECT_EQ(BackpackOf(player).Count(), kCapacity - 1);
    // Time for three rings with one item left, so the bin also runs on past an empty backpack
    // here.
    Seconds(kRingSeconds * 3);
    EXPECT_TRUE(BackpackOf(player).IsEmpty()) << "one more item per ring until empty";
    bin->loaderPosition->OnTriggerExit(player);
    EXPECT_FALSE(title->activeSelf());
}

}  // namespace

namespace {

// From 0 the shelves lie 2, 2 and 9 away, so the first in the list wins the tie. From 1 they lie
// 3, 1 and 8 away, so the right one wins although it is listed later.
TEST_F(SuppliesTest, TheNearestActiveShelfIsFoundTheEarlierOnATie) {
    auto* manager = world->CreateGameObject("Storages")->AddComponent<StorageManagerController>();
    auto* left = MakeSpot<TimingObjectiveDestination>("Left");
    auto* right = MakeSpot<TimingObjectiveDestination>("Right");
    auto* far = MakeSpot<TimingObjectiveDestination>("Far");
    left->transform().SetPosition({-2, 0, 0});
    right->transform().SetPosition({2, 0, 0});
    far->transform().SetPosition({9, 0, 0});
    manager->storages = {left, right, far};
    EXPECT_EQ(manager->FindNearestStorage({0, 0, 0}), left) << "a tie goes to the earlier shelf";
    EXPECT_EQ(manager->FindNearestStorage({1, 0, 0}), right);
    // Switching off the object is enough to take a shelf out of the search; it stays in the list.
    right->gameObject().SetActive(false);
    EXPECT_EQ(manager->FindNearestStorage({8, 0, 0}), far);
    far->gameObject().SetActive(false);
    left->gameObject().SetActive(false);
    // With each listed shelf inactive the result is null, which callers have to expect.
    EXPECT_EQ(manager->FindNearestStorage({0, 0, 0}), nullptr);
}

}  // namespace
