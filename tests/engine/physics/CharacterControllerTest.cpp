/*
 * Drives a CharacterController against a floor and box obstacles and checks where the capsule ends
 * up. Most tests call Move with a small displacement many times, since sliding, climbing and
 * grounding show only over a run of moves. Limits on x come from an obstacle's face less the
 * capsule radius of 0.5.
 */
#include "PhysicsTestKit.h"

using namespace engine;
using namespace engine::testing;

namespace {

class CharacterControllerTest : public PhysicsFixture {
  protected:
    CharacterControllerTest() {
        Floor();
        player = world.CreateGameObject("player");
        controller = player->AddComponent<CharacterController>();
        controller->SetRadius(0.5f);
        controller->SetHeight(2);
        // Half the height, so the feet are at the object's origin and the position's y reads as
        // height above the floor.
        controller->SetCenter({0, 1, 0});
        player->transform().SetPosition({0, 0.02f, 0});
    }

    GameObject* Block(const Vec3& center, const Vec3& size) {
        GameObject* block = world.CreateGameObject("block");
        block->transform().SetPosition(center);
        block->AddComponent<BoxCollider>()->SetSize(size);
        return block;
    }

    GameObject* player;
    CharacterController* controller;
};

TEST_F(CharacterControllerTest, SlidesAlongAWallWithoutPassingThrough) {
    Block({2, 1.5f, 0}, {1, 3, 40});  // its face at x = 1.5
    uint8_t flags = 0;
    // The moves ask for 10 along both axes. The wall holds x at 1.5 - 0.5 = 1, while z still
    // reaches 10. Flags are gathered over all moves, so one side contact is enough.
    for (int i = 0; i < 100; ++i) {
        flags |= controller->Move({0.1f, 0, 0.1f});
        Steps(1);
        ASSERT_LE(player->transform().position().x, 1.0f + 1e-3f) << "step " << i;
    }
    EXPECT_TRUE(flags & CollisionFlags::Sides);
    EXPECT_NEAR(player->transform().position().z, 10, 0.05f) << "the along-wall part of the move is kept";
    EXPECT_NEAR(player->transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(player->transform().position().y, 0.02f, 0.01f);
    EXPECT_TRUE(controller->isGrounded());
    // A single long push does not tunnel either.
    controller->Move({30, 0, 0});
    EXPECT_LE(player->transform().position().x, 1.0f + 1e-3f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffsetAndStopsAtTallerOnes) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        player->transform().SetPosition({0, 0.02f, 0});
        GameObject* step = Block({3, c.stepHeight / 2, 0}, {2, c.stepHeight, 4});
        for (int i = 0; i < 40; ++i) {
            // The small downward part keeps the capsule on the ground, so that walking onto the
            // step is a climb and not a glide.
            controller->Move({0.1f, -0.05f, 0});
            Steps(1);
        }
        const Vec3 at = player->transform().position();
        if (c.climbs) {
            EXPECT_GT(at.x, 2.2f);
            EXPECT_NEAR(at.y, c.stepHeight, 0.05f);
        } else {
            // The step's face is at x = 2, less the radius.
            EXPECT_NEAR(at.x, 1.5f, 0.05f);
            EXPECT_LT(at.y, 0.05f);
        }
        EXPECT_TRUE(controller->isGrounded());
        // Removed and stepped once, so the next case does not meet this step as well.
        world.Destroy(step);
        Steps(1);
    }
}

TEST_F(CharacterControllerTest, CapsuleStaysUprightWhenTheObjectTurns) {
    // Pitched by 90 degrees, a capsule that followed the object would lie flat and be about 1
    // high.
    player->transform().SetEulerAngles({90, 45, 0});
    controller->Move({0.01f, 0, 0});
    Steps(1);
    const Bounds bounds = controller->bounds();
    EXPECT_NEAR(bounds.size().y, 2, 0.01f);
    EXPECT_NEAR(bounds.size().x, 1, 0.01f);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsWithGravityAndLands) {
    player->transform().SetPosition({0, 3, 0});
    for (int i = 0; i < 100; ++i) {
        world.Frame(world.time().fixedDeltaTime);
        controller->SimpleMove({1, 0, 0});
    }
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f);
    // SimpleMove takes a speed, not a displacement: 1 a second over 100 steps of 0.02 s is 2.
    EXPECT_NEAR(player->transform().position().x, 2, 0.05f);
}

TEST_F(CharacterControllerTest, PushesOutOfABlockPlacedOverIt) {
    Block({0.7f, 1, 0}, {1, 2, 1});
    controller->Move({0, 0, 0});
    // The block starts at x = 0.2, so a capsule of radius 0.5 has to back off to -0.3. A move of
    // zero is enough to trigger that.
    EXPECT_LE(player->transform().position().x, -0.29f);
}

}  // namespace
