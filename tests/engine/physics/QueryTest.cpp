/*
 * Checks ray, sphere-cast and overlap queries against a fixed row of colliders on the x axis. The
 * fixture's constructor places four objects and runs one step, and the tests then call the static
 * Physics functions, which find that world without being handed it. Expected distances follow from
 * the layout: a unit box centred at x has its near face at x - 0.5. The two plain tests at the end
 * build their own World, to cover queries with no physics service and a service added after the
 * collider.
 */
#include "PhysicsTestKit.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Layer indices, not masks: SetLayer takes the plain 8, while a query takes 1u << kWalls, which is
// 256.
constexpr int kWalls = 8, kFence = 9;

// Along +x: a trigger at 2, a wall (layer 8) at 5, a fence (layer 9) at 10, a ball on a
// rigid body at 15.
class QueryTest : public PhysicsFixture {
  protected:
    QueryTest() {
        zone = Make("zone", Kind::Trigger, {2, 0, 0});
        wall = Make("wall", Kind::Static, {5, 0, 0});
        wall->SetLayer(kWalls);
        fence = Make("fence", Kind::Static, {10, 0, 0});
        fence->SetLayer(kFence);
        ball = world.CreateGameObject("ball");
        ball->transform().SetPosition({15, 0, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        // There is no floor here, so with gravity on the ball would start to sink off the axis
        // during the step below.
        ball->AddComponent<Rigidbody>()->SetUseGravity(false);
        Steps(1);
    }
    GameObject *zone, *wall, *fence, *ball;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderThatItsMaskAndTriggerRuleAllow) {
    struct Case {
        uint32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    };
    // The zone and the ball both keep the default layer, so mask 1u << 0 with Ignore passes
    // through the zone and reaches the ball's surface at 15 - 0.5 = 14.5. A null name means that
    // no hit is expected.
    const Case cases[] = {
        {kAllLayers, QueryTriggerInteraction::Collide, "zone", 1.5f},
        {kAllLayers, QueryTriggerInteraction::Ignore, "wall", 4.5f},
        {1u << kFence, QueryTriggerInteraction::UseGlobal, "fence", 9.5f},
        {1u << 0, QueryTriggerInteraction::Ignore, "ball", 14.5f},
        {1u << 20, QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 3 on purpose: the expected distances are world units, not
        // multiples of the direction vector.
        const bool found = Physics::Raycast({0, 0, 0}, {3, 0, 0}, 100, hit, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        // A miss ends the test here, before hit.collider is dereferenced.
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.expected;
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.0f, kAllLayers, QueryTriggerInteraction::Ignore))
        << "the wall lies beyond the ray's length";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 20, hit, kAllLayers, QueryTriggerInteraction::Ignore));
    // The wall has a collider but no Rigidbody, so the hit reports null; the ball, hit from the
    // far side, reports its own body.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {-1, 0, 0}, 20, hit));
    EXPECT_EQ(hit.rigidbody(), ball->GetComponent<Rigidbody>());
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}))
        names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "wall", "fence", "ball"}));
    // RaycastAll is called without a trigger rule and follows this global setting, so the zone
    // drops out and four hits become three.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).size(), 3u);
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, {1, 0, 0}, 100, hit, kAllLayers,
                                    QueryTriggerInteraction::Ignore));
    // The sphere's centre passes 0.4 above the wall's top edge, which it meets 0.3 before the face.
    EXPECT_EQ(hit.collider->name(), "wall");
    // sqrt(0.5² - 0.4²) = 0.3, and the wall's face is at 4.5, hence 4.5 - 0.3 = 4.2.
    EXPECT_NEAR(hit.distance, 4.2f, 0.05f);
    EXPECT_FALSE(Physics::Raycast({0, 0.9f, 0}, {1, 0, 0}, 100))
        << "a ray at that height passes over everything";
}

TEST_F(QueryTest, OverlapsReturnCollidersInsideBySphereAndBox) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* collider : found) out.push_back(collider->name());
        return out;
    };
    // The sphere spans x from 2.3 to 4.7, reaching the zone's end at 2.5 and the wall's face at
    // 4.5. Comparing vectors also fixes the order of the results.
    EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.2f)), (std::vector<std::string>{"zone", "wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.2f, 1u << kWalls)),
              (std::vector<std::string>{"wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.2f, kAllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"wall"}));
    // A radius of 0.4 spans 3.1 to 3.9, inside the gap between the zone and the wall.
    EXPECT_TRUE(Physics::OverlapSphere({3.5f, 0, 0}, 0.4f).empty());
    // The second argument holds half extents: 12.5 ± 3 spans 9.5 to 15.5. Read as full sizes it
    // would span 11 to 14 and touch nothing.
    EXPECT_EQ(names(Physics::OverlapBox({12.5f, 0, 0}, {3, 0.2f, 0.2f})),
              (std::vector<std::string>{"fence", "ball"}));
}

TEST_F(QueryTest, QueriesSeeMovedObjectsAfterSyncTransformsAndNothingWithoutAService) {
    fence->transform().SetPosition({10, 5, 0});
    // No step runs between the move and the queries, so this call has to carry the new position
    // into the physics world.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << kFence));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {1, 0, 0}, 100, 1u << kFence));
}

TEST(PhysicsWithoutService, QueriesFindNothing) {
    World world;
    world.CreateGameObject("box")->AddComponent<BoxCollider>();
    // The same ray hits the same box in the next test, so the miss here comes from the absent
    // service and not from the aim.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 3).empty());
    world.Frame(0.02);
}

TEST(PhysicsServiceAddedLate, AdoptsCollidersAlreadyEnabled) {
    World world;
    world.CreateGameObject("box")->AddComponent<BoxCollider>();
    world.AddService<PhysicsWorld>();
    // No frame has run since AddService, so the collider must have been taken in by the time that
    // call returned.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

}  // namespace
