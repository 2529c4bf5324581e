#include "NavigationFixture.h"

namespace engine::testing {
namespace {

class AgentWalkTest : public NavigationFixture {};

// A wall across most of a 20 x 20 floor: the only way from one side to the other is the
// gap at its east end.
TEST_F(AgentWalkTest, WalksRoundAWallAndArrivesOnItsGoal) {
    Floor(0, 0, 20, 20);
    Wall(-2, 0, 16, 0.4f);  // from x = -10 to x = 6
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(-5, 0, -5));
    const Vec3 goal(-5, 0, 5);
    ASSERT_TRUE(agent->SetDestination(goal));

    float eastmost = -10;
    bool crossedWall = false;
    const bool arrived = RunUntil(
        [&] {
            const Vec3 p = agent->transform().position();
            eastmost = std::max(eastmost, p.x);
            crossedWall |= std::abs(p.z) < 0.2f + 0.4f && p.x < 6;
            return HasArrived(*agent, goal);
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_GT(eastmost, 6) << "went round the east end";
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(FlatDistance(agent->transform().position(), goal), 0.1f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_TRUE(agent->hasPath());
}

}  // namespace
}  // namespace engine::testing
