#include "NavigationFixture.h"

namespace engine::testing {
namespace {

class MeshChangeTest : public NavigationFixture {
  protected:
    // Runs frames until the service has no mesh work left, at most 10 s.
    bool Settle() {
        return RunUntil([&] { return navigation.isUpToDate(); }, 10);
    }
};

struct DoorCase {
    const char* name;
    NavMeshObstacle::Shape shape;
    float yawDegrees;
};

class DoorTest : public MeshChangeTest, public ::testing::WithParamInterface<DoorCase> {};

// Two rooms with a 2 m doorway at (0, 0) between them; the door fills it.
TEST_P(DoorTest, ClosedDoorBlocksTheWayAndOpeningItLetsTheAgentThrough) {
    const DoorCase& door = GetParam();
    Floor(0, 0, 20, 10);
    Wall(0, -3, 0.4f, 4);
    Wall(0, 3, 0.4f, 4);
    ASSERT_TRUE(navigation.Bake());
    GameObject* doorObject = world.CreateGameObject("Door");
    doorObject->transform().SetPosition(Vec3(0, 1, 0));
    doorObject->transform().SetEulerAngles(Vec3(0, door.yawDegrees, 0));
    auto* obstacle = doorObject->AddComponent<NavMeshObstacle>();
    // A door leaf 4 m long reaching into both walls: along local x when turned by 90
    // degrees, along local z otherwise.
    const bool turned = door.yawDegrees != 0;
    if (door.shape == NavMeshObstacle::Shape::Box)
        obstacle->SetBox(Vec3(0), turned ? Vec3(4, 2, 0.4f) : Vec3(0.4f, 2, 4));
    else
        obstacle->SetCylinder(Vec3(0), 1.3f, 2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(obstacle->isCarving());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vec3(-2.2f, 0, 0), 0.1f, hit)) << "the door cuts only the doorway";

    NavMeshAgent* agent = Agent(Vec3(-6, 0, 0));
    const Vec3 goal(6, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    bool crossed = false, arrived = false;
    for (int frame = 0; frame < 300; ++frame) {
        world.Frame(kFrameSeconds);
        crossed |= agent->transform().position().x > 0;
        arrived |= HasArrived(*agent, goal);
    }
    EXPECT_FALSE(crossed);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);

    doorObject->SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*agent, goal); }, 10)) << "the door opened";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DoorTest,
                         ::testing::Values(DoorCase{"Box", NavMeshObstacle::Shape::Box, 0},
                                           DoorCase{"TurnedBox", NavMeshObstacle::Shape::Box, 90},
                                           DoorCase{"Cylinder", NavMeshObstacle::Shape::Cylinder, 0}),
                         [](const auto& info) { return info.param.name; });

// The tile cache takes at most 64 obstacle requests at a time; more are queued and fed to
// it over the following frames.
TEST_F(MeshChangeTest, HundredsOfObstaclesAtOnceAreAllCutAndAllRemoved) {
    Floor(0, 0, 40, 40);
    ASSERT_TRUE(navigation.Bake());
    std::vector<NavMeshObstacle*> pillars;
    for (int x = 0; x < 15; ++x)
        for (int z = 0; z < 15; ++z) {
            GameObject* pillar = world.CreateGameObject("Pillar");
            pillar->transform().SetPosition(
                Vec3(-17.5f + 2.5f * static_cast<float>(x), 1, -17.5f + 2.5f * static_cast<float>(z)));
            pillars.push_back(pillar->AddComponent<NavMeshObstacle>());
            pillars.back()->SetCylinder(Vec3(0), 0.3f, 2);
        }
    Frames(1);
    EXPECT_FALSE(navigation.isUpToDate()) << "225 obstacles do not fit in one batch";
    ASSERT_TRUE(Settle());
    // Agents keep their radius off an obstacle, give or take a voxel.
    const float clearance = 0.3f + navigation.settings().agentRadius - navigation.settings().cellSize;
    for (NavMeshObstacle* pillar : pillars) {
        ASSERT_TRUE(pillar->isCarving());
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(pillar->transform().position() - Vec3(0, 1, 0), 2, hit));
        EXPECT_GT(hit.distance, clearance);
    }
    for (NavMeshObstacle* pillar : pillars) pillar->gameObject().SetActive(false);
    ASSERT_TRUE(Settle());
    for (NavMeshObstacle* pillar : pillars) {
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(pillar->transform().position() - Vec3(0, 1, 0), 0.1f, hit));
    }
}

// A room bought later: its floor joins the mesh when its object is added, and an agent
// waiting at the near end of a partial path walks on into it.
TEST_F(MeshChangeTest, AFloorAddedLaterJoinsTheMeshAndTheWaitingAgentWalksOn) {
    Floor(0, 0, 10, 10);
    Floor(18, 0, 10, 10);  // beyond a 3 m gap
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(0, 0, 0));
    const Vec3 goal(18, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    Seconds(3);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);

    GameObject* corridor = Floor(9, 0, 8.4f, 3);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*agent, goal); }, 10));

    // Taking the corridor away again strands an agent on the far side.
    agent->SetDestination(Vec3(0, 0, 0));
    world.Destroy(corridor);
    ASSERT_TRUE(Settle());
    Seconds(3);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_GT(agent->transform().position().x, 12);
}

// Baking again (a new scene layout) places walking agents on the new mesh; they go on.
TEST_F(MeshChangeTest, BakingAgainKeepsAgentsOnTheirWay) {
    Floor(0, 0, 30, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshAgent* agent = Agent(Vec3(-12, 0, 0));
    const Vec3 goal(12, 0, 0);
    agent->SetDestination(goal);
    Seconds(1);
    Wall(0, -2, 0.4f, 6);
    ASSERT_TRUE(navigation.Bake());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*agent, goal); }, 15));
}

// Walls that move (a sliding partition) carve where they are now, not where they were.
TEST_F(MeshChangeTest, MovingASourceRebuildsTheTilesItLeftAndEntered) {
    Floor(0, 0, 20, 10);
    GameObject* partition = Wall(-5, 0, 0.4f, 10);
    ASSERT_TRUE(navigation.Bake());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-8, 0, 0), Vec3(8, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    partition->transform().SetPosition(Vec3(5, 1, 0));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-8, 0, 0), Vec3(0, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-8, 0, 0), Vec3(8, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

}  // namespace
}  // namespace engine::testing
