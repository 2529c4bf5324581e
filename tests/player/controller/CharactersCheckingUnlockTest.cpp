/*
 * Drives the player's pad sensor by calling its trigger and callback methods directly, so no
 * physics step or frame is needed. A counting pad stands in for an unlockable and records what it
 * is told. The sensor remembers one unlockable at a time: entering sets it, and an untagged exit
 * stops and forgets it, whichever collider is left. The cart test sends collect and drop messages
 * through the same sensor to a cart parented under the player.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "player/controller/CartCharacters.h"
#include "player/controller/CharactersCheckingUnlock.h"

namespace {

// Counts what the sensor asks of it.
struct CountingPad : engine::Component, IUnlockSomething {
    void StartChecking(const std::any& checker, CheckCallback) override {
        ++starts;
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
        // wrong checker shows up as a false flag.
        sawSensor = std::any_cast<CharactersCheckingUnlock*>(&checker) != nullptr;
    }
    void OnStopUnlock() override { ++stops; }
    int starts = 0, stops = 0;
    bool sawSensor = false;
};

class SensorTest : public ::testing::Test {
  protected:
    engine::World world;
    CharactersCheckingUnlock* sensor =
        world.CreateGameObject("Player")->AddComponent<CharactersCheckingUnlock>();

    // Returns the pad with its collider because the trigger methods take the collider, while the
    // counts live on the pad. "Untagged" is the default, since the tag decides whether an exit
    // stops anything.
    std::pair<CountingPad*, engine::Collider*> Pad(const std::string& name,
                                                   const std::string& tag = "Untagged") {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetTag(tag);
        return {object->AddComponent<CountingPad>(), object->AddComponent<engine::BoxCollider>()};
    }
};

TEST_F(SensorTest, FarDistanceIsStrictlyBeyondFifteenByDefault) {
    struct Row {
        float x, minDistance;
        bool far;
    };
    // A negative minimum selects the default of 15. The pairs 15 with 15.01 and 2 with 3 test both
    // sides of the limit: a distance equal to it does not count as far.
    for (const Row row : {Row{15, -1, false}, Row{15.01f, -1, true}, Row{3, 2, true}, Row{2, 2, false}})
        EXPECT_EQ(sensor->CheckFarDistance({row.x, 0, 0}, row.minDistance), row.far)
            << row.x << " " << row.minDistance;
}

TEST_F(SensorTest, EveryUnlockThatTouchesStartsButOnlyUntaggedOnesStopByLeaving) {
    auto [pad, padCollider] = Pad("Pad");
    auto [spot, spotCollider] = Pad("CleanSpot", "CleanSpot");
    sensor->OnTriggerEnter(*padCollider);
    EXPECT_EQ(pad->starts, 1);
    EXPECT_TRUE(pad->sawSensor);
    sensor->OnTriggerExit(*spotCollider);
    EXPECT_EQ(pad->stops, 0) << "a tagged exit never stops a pad";
    sensor->OnTriggerExit(*padCollider);
    EXPECT_EQ(pad->stops, 1);
    sensor->OnTriggerExit(*padCollider);
    EXPECT_EQ(pad->stops, 1) << "nothing is left to stop";
    (void)spot;
}

TEST_F(SensorTest, TheLastUnlockTouchedIsTheOneStopped) {
    auto [pad, padCollider] = Pad("Pad");
    auto [booster, boosterCollider] = Pad("Booster");
    sensor->OnTriggerEnter(*padCollider);
    sensor->OnTriggerEnter(*boosterCollider);
    // The collider left is the first pad's, yet the booster is stopped, because the sensor acts on
    // what it remembers and not on the collider it is handed.
    sensor->OnTriggerExit(*padCollider);
    EXPECT_EQ(pad->stops, 0);
    EXPECT_EQ(booster->stops, 1);
}

TEST_F(SensorTest, LeavingTheStandingStatePausesThePadAndKeepsItForTheNextTouch) {
    auto [pad, padCollider] = Pad("Pad");
    sensor->OnTriggerEnter(*padCollider);
    sensor->OnStopSomething();
    EXPECT_EQ(pad->stops, 1);
    EXPECT_EQ(sensor->ObjectUnlock(), pad);
    // The pause kept the reference, so the exit sends a second stop before clearing it. An
    // unlockable must therefore accept OnStopUnlock twice in a row.
    sensor->OnTriggerExit(*padCollider);
    EXPECT_EQ(pad->stops, 2);
    EXPECT_EQ(sensor->ObjectUnlock(), nullptr);
}

}  // namespace

namespace {

TEST(CartTest, AFullCartDestroysWhatItIsHandedAndDropsLastInFirst) {
    engine::World world;
    engine::GameObject* player = world.CreateGameObject("Player");
    auto* sensor = player->AddComponent<CharactersCheckingUnlock>();
    auto* cart = world.CreateGameObject("Cart", &player->transform())->AddComponent<CartCharacters>();
    // With room for two, the third pass of the loop meets a full cart.
    cart->maxContent = 2;
    std::vector<ObjectItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(world.CreateGameObject("Box_" + std::to_string(i))->AddComponent<ObjectItem>());
        sensor->OnCheckingCallBack(InfoItemCallBack{ActivitiesItem::Collect, items.back()});
    }
    EXPECT_EQ(cart->Count(), 2);
    // The second item rests two steps up, so stacking counts from one step and not from zero.
    EXPECT_FLOAT_EQ(items[1]->transform().position().y, 2 * CartCharacters::kStackStep);
    EXPECT_TRUE(items[2]->gameObject().IsDestroying()) << "no room for a third";
    EXPECT_EQ(items[0]->follower.Get(), &cart->gameObject());

    engine::GameObject* shelf = world.CreateGameObject("Shelf");
    // The drop message carries the shelf as the receiver, and the cart itself picks which item
    // goes there.
    sensor->OnCheckingCallBack(InfoItemCallBack{ActivitiesItem::Drop, shelf});
    EXPECT_EQ(cart->Count(), 1);
    EXPECT_EQ(items[1]->follower.Get(), shelf) << "the last collected goes first";
}

}  // namespace
