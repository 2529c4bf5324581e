/*
 * Runs the object pool, the scene singleton look-up and the unique list inside a real engine world
 * whose frames the tests advance by hand. The pool tests take coins, hand them back or destroy
 * them, and then read the pool's own list for the key to tell reuse from creation. Destroying an
 * object or returning it on a timer is followed by frames before the result is checked.
 */
#include <gtest/gtest.h>

#include "core/bus/ObjectPool.h"
#include "core/bus/RuntimeSet.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/TimePool.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

using engine::GameObject;

namespace {

class ObjectPoolTest : public ::testing::Test {
  protected:
    engine::World world;
    // Members initialise in declaration order, and each of these initialisers uses the one before,
    // so world must stay above holder and holder above pool.
    GameObject* holder = world.CreateGameObject("Pool");
    ObjectPool* pool = holder->AddComponent<ObjectPool>();
    // The build function adds nothing, so a TimePool found on a coin cannot come from here.
    engine::Blueprint coin{"Coin", [](GameObject&) {}};
};

TEST_F(ObjectPoolTest, TakesReuseReturnedObjectsAndCountFreeUnderInactiveParents) {
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* first = pool->GetObjectContentParent("Coin", coin, &parent->transform());
    GameObject* second = pool->GetObjectContentParent("Coin", coin, &parent->transform());
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Coin");
    pool->DeActiveSceneNode(first);
    // Second is still in use, so first is the one free object and must be the one returned.
    EXPECT_EQ(pool->GetObjectContentParent("Coin", coin, &parent->transform()), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(pool->lstTypeObject, std::vector<std::string>{"Coin"});

    // Active itself but under a hidden parent: not shown, so free.
    parent->SetActive(false);
    GameObject* taken = pool->GetObjectContentParent("Coin", coin, &parent->transform());
    EXPECT_TRUE(taken == first || taken == second);
    EXPECT_EQ(pool->objectPool["Coin"].size(), 2u) << "no new object while the old ones are free";
}

TEST_F(ObjectPoolTest, DestroyedObjectsLeaveThePool) {
    // Twenty coins are made and destroyed; if dead entries stayed listed, the take after the loop
    // would leave 21 instead of 1.
    for (int guest = 0; guest < 20; ++guest) {
        GameObject* made = pool->GetObjectNotParent("Coin", coin);
        ASSERT_NE(made->GetComponent<TimePool>(), nullptr);
        world.Destroy(made);
        world.Frame(0.02);
    }
    pool->GetObjectNotParent("Coin", coin);
    EXPECT_EQ(pool->objectPool["Coin"].size(), 1u);
}

TEST_F(ObjectPoolTest, TimedReturnDestroysTheWrapperAfterItsIdleTime) {
    auto clock = std::make_unique<engine::ManualWallClock>(1.0e9);
    // Taken before the move: the world receives the pointer, while the clock itself stays at the
    // same address.
    engine::ManualWallClock& wall = *clock;
    world.SetClock(std::move(clock));
    pool->timeVisit = 1;
    GameObject* made = pool->GetObjectContentParent("Coin", coin, nullptr);
    engine::Ref<GameObject> wrapper(&made->transform().parent()->gameObject());
    pool->DeActiveSceneNodeTimePool(made);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            wall.Advance(0.02);
            world.Frame(0.02);
        }
    };
    // 30 frames of 0.02 make 0.6 seconds, below the idle time of 1; 40 more make 1.4.
    frames(30);
    EXPECT_TRUE(wrapper);
    frames(40);
    EXPECT_FALSE(wrapper);
}

TEST_F(ObjectPoolTest, SceneSingletonLogsWhileMissingAndFindsOnceThere) {
    struct Holder : engine::Component {};
    const uint64_t errors = engine::log::ErrorCount();
    EXPECT_EQ(SingletonSceneScript<Holder>::Instance(), nullptr);
    EXPECT_EQ(engine::log::RecentErrors().back(), "Holder == null");
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    GameObject* object = world.CreateGameObject("holder");
    Holder* made = object->AddComponent<Holder>();
    EXPECT_EQ(SingletonSceneScript<Holder>::Instance(), made);
    world.Destroy(object);
    world.Frame(0.02);
    EXPECT_EQ(SingletonSceneScript<Holder>::Instance(), nullptr);
}

TEST(RuntimeSet, KeepsItemsUnique) {
    RuntimeSet<int> set;
    set.AddItems(3);
    set.AddItems(3);
    set.RemoveItems(7);
    EXPECT_EQ(set.items, std::vector<int>{3});
}

}  // namespace
