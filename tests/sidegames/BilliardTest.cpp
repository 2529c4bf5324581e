/*
 * Plays the billiard table in the physics world: a shot, a ball rolling into a pocket, and the
 * reset. Table builds a room at a given turn and returns the table component inside it. The balls
 * stay kinematic until Shoot releases them, and ResetBall brings them back to their recorded
 * starting places.
 */
#include <gtest/gtest.h>

#include "content/props/Billiard.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerFixture.h"
#include "sidegames/billiard/TableBillards.h"

namespace {

class BilliardTest : public PlayerFixture {
  protected:
    TableBillards& Table(float turn) {
        engine::GameObject* room = world->CreateGameObject("Room");
        room->transform().SetPosition({0, 0, 8});
        room->transform().SetEulerAngles({0, turn, 0});
        content::BilliardTable table{};
        content::AddBilliard(*room, table);
        Frames(2);
        return *room->GetComponentInChildren<TableBillards>();
    }
    static engine::Rigidbody& Body(engine::Transform& ball) {
        return *ball.gameObject().GetComponent<engine::Rigidbody>();
    }
};

TEST_F(BilliardTest, BallsRestFrozenUntilAShotThatPushesTheCueBallRightInWorldAxes) {
    // The push follows the world's x axis whatever the room's turn. A push along the table's own
    // axis would send the ball along z at 90 degrees and fail the second check.
    for (const float turn : {0.0f, 90.0f, 200.0f}) {
        TableBillards& table = Table(turn);
        for (const auto& ball : table.lstBallCurrentPosition) EXPECT_TRUE(Body(*ball).isKinematic());
        table.Shoot(20);
        Frames(3);
        for (const auto& ball : table.lstBallCurrentPosition) EXPECT_FALSE(Body(*ball).isKinematic());
        const engine::Vec3 v = table.mainBall->velocity();
        EXPECT_GT(v.x, 1.0f) << turn;
        EXPECT_NEAR(v.z, 0, 0.05f) << turn;
        // Each round builds its room in the same spot, so the old one has to go or its balls would
        // collide with the new ones.
        world->Destroy(table.transform().parent() ? &table.transform().parent()->gameObject()
                                                  : &table.gameObject());
        Frames(1);
    }
}

TEST_F(BilliardTest, AShotBallRollsIntoAPocketAndTheResetPutsItBack) {
    TableBillards& table = Table(0);
    engine::Transform& cue = *table.lstBallCurrentPosition[0];
    const engine::Vec3 start = cue.localPosition();
    // The rack out of the way, the cue ball along the far cushion, aimed at its corner pocket.
    for (size_t i = 1; i < table.lstBallCurrentPosition.size(); ++i)
        table.lstBallCurrentPosition[i]->gameObject().SetActive(false);
    const content::BilliardTable shape{};
    cue.SetLocalPosition({0.2f, start.y, shape.size.y * 0.5f - 0.16f - 0.08f});
    table.Shoot(12);
    Frames(5);
    EXPECT_GT(table.mainBall->velocity().x, 0.5f) << "the cue ball rolls";
    bool pocketed = false;
    // A ball counts as pocketed when its object is switched off. The loop stops at that moment and
    // gives up after 300 frames.
    for (int i = 0; i < 300 && !pocketed; ++i) {
        Frames(1);
        pocketed = !cue.gameObject().activeSelf();
    }
    EXPECT_TRUE(pocketed);
    // The reset has two kinds of ball to revive: the cue ball that fell into the pocket and the
    // rack that was switched off by hand above.
    table.ResetBall();
    Frames(2);
    for (size_t i = 0; i < table.lstBallCurrentPosition.size(); ++i) {
        engine::Transform& ball = *table.lstBallCurrentPosition[i];
        EXPECT_TRUE(ball.gameObject().activeSelf());
        EXPECT_NEAR(glm::length(ball.localPosition() - table.lstOriginPositionBall[i]), 0, 0.02f) << i;
    }
    EXPECT_LT(glm::length(table.mainBall->velocity()), 0.2f);
}

}  // namespace
