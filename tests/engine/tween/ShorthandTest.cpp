/*
 * Checks the ready-made tweens for rotation, punch, jump, path, shake and fade against values
 * worked out by hand. Most tests set a linear ease, so progress equals elapsed time over duration,
 * then step 0.1 s frames and compare the pose midway. They usually run one frame past the
 * duration, so that rounding in the summed frame times cannot leave the tween just short of its
 * end. End poses are mostly compared exactly, because a finished tween should land on its end
 * value and not merely near it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

using namespace engine;

namespace {

class ShorthandTest : public engine::testing::TweenFixture {
  protected:
    Transform& t = object->transform();
};

struct RotateCase {
    RotateMode mode;
    Vec3 end;
    float yawAtHalf;  // degrees in [0, 360)
};

class RotateModeTest : public engine::testing::TweenFixture,
                       public ::testing::WithParamInterface<RotateCase> {};

// Halfway values from a start at yaw 0: the shortest way to 270 is -90, so half is -45, seen as
// 315. Beyond360 turns the full 270 and is at 135. For 720 it has made one whole turn and is back
// at 0.
TEST_P(RotateModeTest, TurnsTheShortWayOrThroughTheAnglesGiven) {
    Transform& t = object->transform();
    Tweens::Rotate(t, GetParam().end, 1, GetParam().mode).SetEase(Ease::Linear);
    Frames(5);
    const float yaw = t.eulerAngles().y;
    // The small shift keeps a yaw just under 360, such as 359.995, from being compared with 0 as
    // if it were a whole turn away: it wraps to 0.005.
    EXPECT_NEAR(std::fmod(yaw + 0.01f, 360.0f), GetParam().yawAtHalf + 0.01f, 0.05f);
    Frames(6);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), QuatFromEuler(GetParam().end))), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, RotateModeTest,
                         ::testing::Values(RotateCase{RotateMode::Shortest, Vec3(0, 270, 0), 315},
                                           RotateCase{RotateMode::Beyond360, Vec3(0, 270, 0), 135},
                                           RotateCase{RotateMode::Beyond360, Vec3(0, 720, 0), 0}));

TEST_F(ShorthandTest, PunchSwingsOutAndEndsWhereItBegan) {
    t.SetLocalScale(Vec3(1));
    // With vibrato 2 the first half swing lasts 0.5 s. At 0.2 s the offset is 3 * sin(0.4 pi),
    // about 2.85, so the scale is about 3.85.
    Tweens::PunchScale(t, Vec3(3), 1, 2, 0).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(t.localScale().x, 1 + 3 * std::sin(0.4f * 3.14159265f), 1e-3f);
    Frames(1);
    EXPECT_GT(t.localScale().x, 3.5f);
    Frames(5);
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f) << "elasticity 0 never swings back below the start";
    Frames(3);
    EXPECT_EQ(t.localScale(), Vec3(1));
}

TEST_F(ShorthandTest, JumpHopsAndLandsOnTheEnd) {
    Tweens::Jump(t, Vec3(4, 0, 0), 2, 2, 1).SetEase(Ease::Linear);
    Frames(3);  // 0.3 s: 60% of the first hop
    EXPECT_NEAR(t.position().x, 1.2f, 1e-4f);
    // Each of the two hops takes 0.5 s, so 0.3 s is 0.6 of the first. The arc is 4 * height * u *
    // (1 - u), here 8 * 0.6 * 0.4 = 1.92.
    EXPECT_NEAR(t.position().y, 2 * 4 * 0.6f * 0.4f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(t.position().y, 0, 1e-4f) << "between hops it touches the ground";
    Frames(6);
    EXPECT_EQ(t.position(), Vec3(4, 0, 0));
}

TEST_F(ShorthandTest, LocalJumpHopsInItsParentAndFollowsItWhenItMoves) {
    GameObject* carrier = world.CreateGameObject("carrier");
    carrier->transform().SetPosition(Vec3(10, 0, 0));
    t.SetParent(&carrier->transform(), false);
    t.SetLocalPosition(Vec3(0));
    Tweens::LocalJump(t, Vec3(0, 2, 0), 1, 1, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t.localPosition().y, 1 + 1, 1e-4f) << "half way up, plus the top of the hop";
    // The tween writes local positions, so moving the parent midway changes the world landing
    // point but not the local one.
    carrier->transform().SetPosition(Vec3(20, 0, 0));
    Frames(6);
    EXPECT_EQ(t.localPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(t.position(), Vec3(20, 2, 0)) << "lands on the moved parent";
}

TEST_F(ShorthandTest, PathRunsAtEvenSpeedThroughItsPoints) {
    // The legs are 1 and 3 units long, 4 in 2 s, so the speed is 2 units a second. At 0.5 s it is
    // at the corner, and at 1.5 s it is 3 units along, at (1, 2, 0).
    Tweens::Path(t, {Vec3(1, 0, 0), Vec3(1, 3, 0)}, 2).SetEase(Ease::Linear);
    Frames(5);  // a quarter of the 4-unit way
    EXPECT_NEAR(glm::distance(t.position(), Vec3(1, 0, 0)), 0, 1e-4f);
    Frames(10);
    EXPECT_NEAR(glm::distance(t.position(), Vec3(1, 2, 0)), 0, 1e-4f);
    Frames(6);
    EXPECT_EQ(t.position(), Vec3(1, 3, 0));
}

TEST_F(ShorthandTest, CurvedPathPassesThroughItsPointsAndEndsOnTheLast) {
    bool passedMiddle = false;
    Tweens::Path(t, {Vec3(2, 2, 0), Vec3(4, 0, 0)}, 1, PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { passedMiddle |= glm::distance(t.position(), Vec3(2, 2, 0)) < 0.1f; });
    Frames(11);
    EXPECT_TRUE(passedMiddle);
    EXPECT_EQ(t.position(), Vec3(4, 0, 0));
}

TEST_F(ShorthandTest, ShakeStaysWithinStrengthAndReturns) {
    t.SetLocalPosition(Vec3(5, 1, 0));
    float farthest = 0;
    Tweens::ShakePosition(t, 1, Vec3(1, 0, 1), 20).OnUpdate([&] {
        const Vec3 offset = t.localPosition() - Vec3(5, 1, 0);
        EXPECT_EQ(offset.y, 0) << "no strength on y";
        EXPECT_LE(std::abs(offset.x), 1 + 1e-5f);
        // Tracks the largest offset so that a shake which never moved would fail, although it
        // would pass the limits above.
        farthest = std::max(farthest, glm::length(offset));
    });
    Frames(11);
    EXPECT_GT(farthest, 0.2f);
    EXPECT_EQ(t.localPosition(), Vec3(5, 1, 0));
}

TEST(Shake, RepeatsForTheSameSeed) {  // one world at a time, so no fixture
    auto run = [](uint64_t seed) {
        World world({.seed = seed});
        Transform& t = world.CreateGameObject("shaken")->transform();
        Tweens::ShakeRotation(t, 1, Vec3(0, 0, 30));
        // Stops at 0.3 s, in the middle of the shake. At the end the rotation is back at its start
        // and different seeds would look alike.
        for (int i = 0; i < 3; ++i) world.Frame(0.1);
        return t.localRotation();
    };
    const Quat first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST_F(ShorthandTest, FadeChangesOnlyTheAlpha) {
    Color color = Color::Hex(0xFF581C, 0);
    Tweens::Fade(
        *owner, [&] { return color; }, [&](const Color& c) { color = c; }, 1, 0.5f)
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(color.a, 0.4f, 1e-4f);
    // Setting alpha to 0 on both sides leaves only red, green and blue to compare.
    EXPECT_EQ(color.WithAlpha(0), Color::Hex(0xFF581C, 0));
}

}  // namespace
