/*
 * These tests send a mover across a small baked floor and check when its arrival callback runs.
 * Each one lays the floor, bakes it, adds a walker and gives it a frame before asking it to move.
 * They cover replaced callbacks, a halt that is later resumed, and a target that cannot be
 * reached.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavigationFixture.h"
#include "world/states/NPCMoveController.h"

namespace {

using engine::Vec3;

class NPCMoveControllerTest : public engine::testing::NavigationFixture {
  protected:
    NPCMoveController* Walker(const Vec3& at) {
        engine::NavMeshAgent* agent = Agent(at);
        // At 6 m/s the ten metres from -5 to 5 take about two seconds, well within the 10 s limits
        // below.
        agent->speed = 6;
        return agent->gameObject().AddComponent<NPCMoveController>();
    }
};

TEST_F(NPCMoveControllerTest, ArrivalRunsTheLatestCallbackOnceAndDropsIt) {
    Floor(0, 0, 20, 20);
    ASSERT_TRUE(navigation.Bake());
    NPCMoveController* mover = Walker({-5, 0, 0});
    Frames(1);
    int replaced = 0, arrived = 0;
    mover->MoveToTarget(Vec3(5, 0, 0), [&] { ++replaced; });
    // The second call comes before any frame has run, so the first callback is replaced while
    // still waiting and must never run.
    mover->MoveToTarget(Vec3(5, 0, 0), [&] { ++arrived; });
    EXPECT_FALSE(mover->IsEndMove());
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }, 10));
    // Another second at the target would reveal a callback that runs again on each frame.
    Seconds(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(mover->IsEndMove());
    EXPECT_TRUE(mover->agent->isStopped);
    EXPECT_EQ(mover->endMove, nullptr);
    // Walking on to the same place again arrives without a callback.
    mover->MoveToTarget(Vec3(5, 0, 0));
    Seconds(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(NPCMoveControllerTest, AHaltedMoverKeepsItsDestinationAndCallbackUntilItGoesOn) {
    Floor(0, 0, 20, 20);
    ASSERT_TRUE(navigation.Bake());
    NPCMoveController* mover = Walker({-5, 0, 0});
    Frames(1);
    int arrived = 0;
    mover->MoveToTarget(Vec3(5, 0, 0), [&] { ++arrived; });
    Seconds(0.5);
    mover->OnStopMove();
    Seconds(1);  // braking
    const float heldAt = mover->transform().position().x;
    Seconds(1);
    EXPECT_NEAR(mover->transform().position().x, heldAt, 0.01f);
    // The mover has to be held well short of x = 5, or the missing callback would prove nothing.
    EXPECT_LT(heldAt, 4);
    EXPECT_EQ(arrived, 0);
    mover->OnContinueMove();
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }, 10));
    EXPECT_NEAR(mover->transform().position().x, 5, NPCMoveController::kArrivalMetres);
}

TEST_F(NPCMoveControllerTest, APartialPathNeverCountsAsArrived) {
    Floor(0, 0, 10, 10);
    Wall(0, 0, 0.4f, 10);  // across the whole floor: no way to the other half
    ASSERT_TRUE(navigation.Bake());
    NPCMoveController* mover = Walker({-3, 0, 0});
    Frames(1);
    int arrived = 0;
    // Just behind the wall: near enough in a straight line, but the path ends at the wall.
    mover->MoveToTarget(Vec3(0.5f, 0, 0), [&] { ++arrived; });
    // Six seconds is far more than the short walk to the wall needs, so the mover has long come to
    // rest there.
    Seconds(6);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(mover->IsEndMove());
}

}  // namespace
