/*
 * Checks how a backpack stacks items, reports full and empty, rejects a removal past its end and
 * keeps a special object on top. The count changes as soon as an item is pushed or removed, while
 * positions and callbacks follow when the item lands, so the tests run frames in between. SetUp
 * adds the tween service before any backpack exists.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "engine/base/Log.h"
#include "engine/tween/TweenService.h"
#include "world/staff/SunvaleBackpack.h"

namespace {

class BackpackTest : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Launch();
        world->AddService<engine::TweenService>();
    }
    // A template so that the plain backpack and the player's own are built alike. The short run
    // lets the component start before the first push.
    template <typename T>
    T& MakeBackpack() {
        engine::GameObject* object = world->CreateGameObject("Backpack");
        T* backpack = object->AddComponent<T>();
        Frames(0.05);
        return *backpack;
    }
    // The item is created as a child of the backpack before it is pushed.
    engine::GameObject& Push(BackpackController& backpack, const std::string& name) {
        engine::GameObject* item = world->CreateGameObject(name, &backpack.transform());
        backpack.PushToBackpack(*item);
        return *item;
    }
    // Runs whole steps of a sixtieth of a second until their sum reaches the duration, so a part
    // step is rounded up: 0.04 takes three steps. Zero runs none.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) world->Frame(1.0 / 60);
    }
};

TEST_F(BackpackTest, ItemsStackFromOneSlotUpAndTellWhenFullAndEmpty) {
    auto& backpack = MakeBackpack<BackpackController>();
    backpack.SetMaxAmount(2);
    backpack.offsetY = 0.5f;
    int landed = 0, full = 0, empty = 0;
    // The callbacks are told apart only by position: landed, then empty, then full.
    backpack.SetAction([&] { ++landed; }, [&] { ++empty; }, [&] { ++full; });
    engine::GameObject& first = Push(backpack, "Roll_0");
    Frames(0.3);
    EXPECT_FLOAT_EQ(first.transform().localPosition().y, 0.5f) << "the first item lands one slot high";
    engine::GameObject& second = Push(backpack, "Roll_1");
    Frames(0.3);
    EXPECT_FLOAT_EQ(second.transform().localPosition().y, 1.0f);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(backpack.IsFull());
    // Two items against a capacity of one no longer match, so the backpack stops reporting full
    // although it holds more than its limit.
    backpack.SetMaxAmount(1);
    EXPECT_FALSE(backpack.IsFull()) << "full means exactly at capacity";

    backpack.RemoveLastObject({5, 0, 0});
    EXPECT_EQ(backpack.Count(), 1) << "the item leaves the stack at once";
    backpack.RemoveLastObject({5, 0, 0});
    EXPECT_EQ(empty, 0) << "not before the last item has landed";
    Frames(0.3);
    EXPECT_EQ(empty, 1);
    EXPECT_TRUE(backpack.IsEmpty());
}

TEST_F(BackpackTest, ARemovalPastTheStackIsAnErrorAndChangesNothing) {
    auto& backpack = MakeBackpack<BackpackController>();
    Push(backpack, "Roll_0");
    // Compared as a difference, so errors logged earlier do not matter.
    const uint64_t errors = engine::log::ErrorCount();
    // With a single item the only valid index is 0, so 1 is the first one past the end.
    backpack.RemoveObjectToPos({0, 0, 0}, 1);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    EXPECT_EQ(backpack.Count(), 1);
}

TEST_F(BackpackTest, ThePlayersBackpackHoldsThreeWithoutTheBagAbility) {
    auto& backpack = MakeBackpack<SunvaleBackpack>();
    EXPECT_EQ(backpack.GetMaxAmount(), SunvaleBackpack::kBaseCapacity);
}

TEST_F(BackpackTest, TheSpecialObjectEndsOnTopAfterASort) {
    auto& backpack = MakeBackpack<SunvaleBackpack>();
    backpack.offsetY = 1;
    engine::GameObject& special = *world->CreateGameObject("Gift", &backpack.transform());
    // Pushed first on purpose: it starts at the bottom at index 0, and the sort has to lift it
    // over both rolls to index 2, at a height of 2 * 1 = 2.
    backpack.PushSpecialToBackpack(special);
    Push(backpack, "Roll_0");
    Push(backpack, "Roll_1");
    EXPECT_EQ(backpack.specialObjectIndex, 0);
    Frames(0.5);
    EXPECT_EQ(backpack.specialObjectIndex, 2);
    EXPECT_EQ(&backpack.transform().children().back()->gameObject(), &special);
    EXPECT_FLOAT_EQ(special.transform().localPosition().y, 2.0f);
    backpack.RemoveObjectToPos({0, 0, 0}, 0);
    EXPECT_EQ(backpack.specialObjectIndex, 2)
        << "removing an item below leaves the index until the next sort";
    // The stored index is out of date here, at 2 with two items left, and the special object must
    // still be removed.
    backpack.RemoveSpecialObject({0, 0, 0});
    EXPECT_FALSE(backpack.HasSpecialObject());
}

}  // namespace
