/*
 * Walks navigation agents over small baked floors and checks their paths, their status and where
 * they end up. Each test lays floors and walls, bakes the mesh, places agents and sends them off,
 * then runs frames until they arrive or a limit is reached. Arrival is judged against the goal the
 * test asked for, so a partial, invalid or pending path must not pass for it. The later tests give
 * the path search a small budget, which makes requests wait for their turn.
 */
#include <limits>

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
    EXPECT_FALSE(agent->pathPending()) << "a lone request is served at once";
    // The way round touches the wall's end at (6, 0), with a leg of hypot(11, 5), about 12.08, on
    // either side. That makes at least 23.2 after the allowance of 1, while the straight line
    // through the wall is only 10.
    EXPECT_GT(agent->remainingDistance(), 2 * std::hypot(11.0f, 5.0f) - 1);

    float eastmost = -10;
    bool crossedWall = false;
    const bool arrived = RunUntil(
        [&] {
            const Vec3 p = agent->transform().position();
            eastmost = std::max(eastmost, p.x);
            // True when the agent's body overlaps the wall: within half its 0.4 thickness plus the
            // agent's radius, and west of its end at x = 6.
            crossedWall |= std::abs(p.z) < 0.2f + agent->radius && p.x < 6;
            return HasArrived(*agent, goal);
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_GT(eastmost, 6) << "went round the east end";
    EXPECT_FALSE(crossedWall);
    Seconds(1);
    EXPECT_LT(FlatDistance(agent->transform().position(), goal), 0.05f);
    EXPECT_NEAR(agent->transform().position().y, 0, 0.02f) << "stands on the floor";
    EXPECT_EQ(glm::length(agent->velocity()), 0);
}

// The goal is on a floor that no floor leads to.
TEST_F(AgentWalkTest, PathToAnUnreachableGoalStaysPartialAndNeverArrives) {
    Floor(0, 0, 10, 10);
    Floor(20, 0, 6, 6);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(0, 0, 0));
    const Vec3 goal(20, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    bool everArrived = false, everComplete = false;
    for (int frame = 0; frame < 600; ++frame) {
        world.Frame(kFrameSeconds);
        everArrived |= HasArrived(*agent, goal);
        // The status counts only once the search is done, so a pending request is left out.
        everComplete |= !agent->pathPending() && agent->pathStatus() == NavMeshPathStatus::Complete;
    }
    EXPECT_FALSE(everArrived);
    EXPECT_FALSE(everComplete);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    // The floor is 10 wide around 0 and ends at x = 5, and the mesh stops one agent radius short
    // of that.
    EXPECT_NEAR(agent->transform().position().x, 5 - navigation.settings().agentRadius, 0.1f)
        << "waits at the edge nearest the goal";
}

TEST_F(AgentWalkTest, NoWayFromOffTheMeshReadsInvalid) {
    Floor(0, 0, 10, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(0, 0, 0));
    // A goal with no mesh near it is refused at once. In the test above the goal lies on a
    // detached floor, so the request is accepted and ends as a partial path.
    EXPECT_FALSE(agent->SetDestination(Vec3(50, 0, 50)));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    Frames(30);
    EXPECT_FALSE(HasArrived(*agent, Vec3(50, 0, 50)));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
}

TEST_F(AgentWalkTest, ReparentingAWalkingAgentKeepsItsPathAndMovingTheParentCarriesIt) {
    Floor(0, 0, 30, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(-12, 0, 0));
    const Vec3 goal(12, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    Seconds(1);
    const Vec3 before = agent->transform().position();
    const float remaining = agent->remainingDistance();

    GameObject* line = world.CreateGameObject("Line");
    line->transform().SetPosition(Vec3(3, 0, 2));
    // The parent is both moved and turned, so mixing up local and world coordinates would throw
    // the agent off its path.
    line->transform().SetEulerAngles(Vec3(0, 90, 0));
    agent->transform().SetParent(&line->transform());
    Frames(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_EQ(agent->destination(), goal);
    // Only one frame of walking may be missing from the distance; a path planned afresh or lost
    // would not fit this.
    EXPECT_NEAR(agent->remainingDistance(), remaining - agent->speed * kFrameSeconds, 0.05f);
    EXPECT_GT(agent->transform().position().x, before.x) << "walks on";

    const Vec3 parentBefore = line->transform().position();
    const Vec3 agentBefore = agent->transform().position();
    // The floor reaches from z = -5 to 5, so an agent carried 2 to the side is still on the mesh
    // and can keep its path.
    line->transform().SetPosition(parentBefore + Vec3(0, 0, -2));
    Frames(1);
    EXPECT_NEAR(agent->transform().position().z, agentBefore.z - 2, 0.1f) << "went where its parent took it";
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*agent, goal); }, 15));
    EXPECT_EQ(agent->transform().parent(), &line->transform());
}

TEST_F(AgentWalkTest, TimeScaleZeroFreezesAgentsAndOneLetsThemGoOn) {
    Floor(0, 0, 30, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* walker = Agent(Vec3(-12, 0, 0));
    NavMeshAgent* late = Agent(Vec3(-12, 0, 3));
    const Vec3 goal(12, 0, 0);
    walker->SetDestination(goal);
    Seconds(1);
    Time::SetTimeScale(0);
    // Asked for while time stands still: the request is taken, but the agent must not move until
    // the scale is 1 again.
    late->SetDestination(goal + Vec3(0, 0, 3));
    const Vec3 frozenAt = walker->transform().position();
    const Quat facing = walker->transform().rotation();
    Seconds(2);
    EXPECT_EQ(walker->transform().position(), frozenAt);
    EXPECT_EQ(walker->transform().rotation(), facing);
    EXPECT_EQ(late->transform().position(), Vec3(-12, 0, 3));
    EXPECT_FALSE(HasArrived(*late, goal + Vec3(0, 0, 3)));
    // Neither agent gets a new destination, so both must go on with the request they already had.
    Time::SetTimeScale(1);
    EXPECT_TRUE(
        RunUntil([&] { return HasArrived(*walker, goal) && HasArrived(*late, goal + Vec3(0, 0, 3)); }, 15));
}

TEST_F(AgentWalkTest, StoppedAgentKeepsItsPathAndGoesOnWhenResumed) {
    Floor(0, 0, 30, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(-12, 0, 0));
    const Vec3 goal(12, 0, 0);
    agent->SetDestination(goal);
    Seconds(1);
    agent->isStopped = true;
    Seconds(1);  // brakes within 1 s at the default acceleration
    const Vec3 stoppedAt = agent->transform().position();
    Seconds(1);
    EXPECT_LT(FlatDistance(agent->transform().position(), stoppedAt), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(HasArrived(*agent, goal));
    // Clearing the flag is enough, as the path was kept during the stop.
    agent->isStopped = false;
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*agent, goal); }, 15));
}

// A budget of a few search steps a frame spreads a burst of requests over many frames.
class PathBudgetTest : public NavigationFixture {
  protected:
    // Static because it runs to build the base class, before any member of this class exists.
    static NavMeshSettings FewStepsAFrame() {
        NavMeshSettings settings;
        settings.pathIterationsPerFrame = 20;
        return settings;
    }
    PathBudgetTest() : NavigationFixture(FewStepsAFrame()) {}

    void SetUp() override {
        Floor(0, 0, 60, 60);
        // The walls stand at x = -10, 0 and 10, each 40 long on a floor 60 deep. The outer two
        // leave their gap at z above 10 and the middle one at z below -10, so every route has to
        // swing from side to side.
        for (int i = 0; i < 3; ++i) Wall(-10 + 10.0f * i, i % 2 ? 10 : -10, 0.4f, 40);  // a zigzag
        ASSERT_TRUE(navigation.Bake());
        // A grid of ten by ten, with i % 10 as the column and i / 10 as the row. Each goal is its
        // start mirrored through the centre: agent 37 goes from (-21.7, -23.4) to (21.7, 23.4). No
        // two goals are the same, so all agents can stand on theirs at once.
        for (int i = 0; i < 100; ++i) {
            const float x = -28 + static_cast<float>(i % 10) * 0.9f,
                        z = -27 + static_cast<float>(i / 10) * 1.2f;
            agents.push_back(Agent(Vec3(x, 0, z)));
            goals.push_back(
                Vec3(28 - static_cast<float>(i % 10) * 0.9f, 0, 27 - static_cast<float>(i / 10) * 1.2f));
        }
        Frames(1);
        for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(goals[i]));
    }
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> goals;
};

TEST_F(PathBudgetTest, HundredRequestsAtOnceReadAsPendingUntilServedAndNeverAsArrived) {
    int framesWithPending = 0;
    // At most 5400 frames; the loop ends early once all have arrived, and the checks after it
    // catch a run that used up the limit.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        bool anyPending = false, allArrived = true;
        for (size_t i = 0; i < agents.size(); ++i) {
            const NavMeshAgent& agent = *agents[i];
            if (agent.pathPending()) {
                anyPending = true;
                EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
            }
            const bool arrived = HasArrived(agent, goals[i]);
            if (arrived) {
                // Checks the claim against the real position, so an agent that reports arrival too
                // early fails here.
                EXPECT_LT(FlatDistance(agent.transform().position(), goals[i]), 0.2f);
            }
            allArrived &= arrived;
        }
        framesWithPending += anyPending;
        if (allArrived) break;
        world.Frame(kFrameSeconds);
    }
    EXPECT_GT(framesWithPending, 10) << "the burst was spread over frames";
    for (size_t i = 0; i < agents.size(); ++i) EXPECT_TRUE(HasArrived(*agents[i], goals[i])) << "agent " << i;
}

TEST_F(PathBudgetTest, DestroyingAgentsMidPathOrMidSearchIsSafe) {
    // The burst takes more than ten frames to serve, so after three some requests are still
    // waiting.
    Frames(3);
    int destroyed = 0;
    // Removes the agents at even indices, 50 of the 100. Their pointers stay in the list but must
    // not be used again, which is why the loop below starts at 1 and steps by 2.
    for (size_t i = 0; i < agents.size(); i += 2) {
        world.Destroy(&agents[i]->gameObject());
        ++destroyed;
    }
    Frames(1);
    EXPECT_EQ(navigation.agentCount(), static_cast<int>(agents.size()) - destroyed);
    EXPECT_TRUE(RunUntil(
        [&] {
            for (size_t i = 1; i < agents.size(); i += 2)
                if (!HasArrived(*agents[i], goals[i])) return false;
            return true;
        },
        90));
    EXPECT_TRUE(navigation.isUpToDate());
}

}  // namespace
}  // namespace engine::testing
