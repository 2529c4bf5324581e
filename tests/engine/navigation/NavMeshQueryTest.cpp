/*
 * Checks the static NavMesh queries for a path, a raycast and the nearest point against one small
 * baked world. SetUp places the boxes and then bakes, and each test queries that result. Expected
 * edges are box edges moved in by the agent radius from the settings.
 */
#include "NavigationFixture.h"

namespace engine::testing {
namespace {

// A 20 x 20 floor with a wall from x = -10 to x = 6 along z = 0, and an island floor
// at x = 30 that nothing leads to.
class NavMeshQueryTest : public NavigationFixture {
  protected:
    void SetUp() override {
        Floor(0, 0, 20, 20);
        Wall(-2, 0, 16, 0.4f);
        Floor(30, 0, 4, 4);
        ASSERT_TRUE(navigation.Bake());
    }
};

TEST_F(NavMeshQueryTest, PathGoesRoundTheWallAndEndsWhereAsked) {
    NavMeshPath path;
    const Vec3 from(-5, 0, -5), to(-5, 0, 5);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(FlatDistance(path.corners.front(), from), 0.01f);
    EXPECT_LT(FlatDistance(path.corners.back(), to), 0.01f);
    float eastmost = -10;
    for (const Vec3& corner : path.corners) eastmost = std::max(eastmost, corner.x);
    EXPECT_GT(eastmost, 6);
    // The wall ends at x = 6, so each half of the detour from x = -5 covers at least 11 across and
    // 5 along: 2 * 12.08 - 1 gives a lower bound of about 23.2.
    EXPECT_GT(path.Length(), 2 * std::hypot(11.0f, 5.0f) - 1);
}

TEST_F(NavMeshQueryTest, PathToTheIslandIsPartialAndOffTheMeshIsNone) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(0, 0, 5), Vec3(30, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // The floor's edge is at x = 10, and the mesh stops one agent radius short of it.
    EXPECT_NEAR(path.corners.back().x, 10 - navigation.settings().agentRadius, 0.1f);

    EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0, 0, 5), Vec3(60, 0, 60), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallsEdgeAndPassesInTheOpen) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::Raycast(Vec3(-5, 0, -5), Vec3(-5, 0, 5), hit));
    // The wall is 0.4 deep around z = 0, so its near face is at z = -0.2.
    const float edge = -0.2f - navigation.settings().agentRadius;
    EXPECT_NEAR(hit.position.z, edge, 0.1f);
    EXPECT_NEAR(hit.distance, edge + 5, 0.1f);
    EXPECT_LT(hit.normal.z, -0.9f) << "faces back toward the start";
    EXPECT_FALSE(NavMesh::Raycast(Vec3(-5, 0, -5), Vec3(5, 0, -3), hit));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshQueryTest, SamplePositionFindsTheFloorWithinReachOnly) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vec3(3, 1, 3), 1.5f, hit));
    EXPECT_NEAR(hit.position.y, 0, 0.02f);
    EXPECT_NEAR(hit.distance, 1, 0.02f);
    // The floor is 1 below the point, so a reach of 0.5 misses it.
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(3, 1, 3), 0.5f, hit));
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(20, 0, 0), 1, hit)) << "between the floors";
}

}  // namespace
}  // namespace engine::testing
