/*
 * Compares easing curves with values worked out by hand at chosen points, and checks their ends,
 * default curve and clamping.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the curve's formula
};

class EaseAtKeyPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtKeyPoints, GivesTheCurveValue) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    // The ends are compared exactly, because a tween has to land on its target. The usual OutExpo
    // formula, 1 - 2^(-10t), gives only about 0.999 at t = 1, so such curves need their ends
    // handled apart.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
}

// Several values follow from others: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutBounce
// at 0.25 is half of that. InOutQuad is tested in both halves, as each has its own formula: 2 *
// 0.25^2 = 0.125 and 1 - 2 * 0.25^2 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAtKeyPoints,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.292893f},
                      EaseCase{Ease::OutSine, 0.5f, 0.707107f}, EaseCase{Ease::InOutSine, 0.25f, 0.146447f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.5f, 0.5f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                      EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Ease, DefaultIsOutQuadAndProgressOutsideTheLoopIsClamped) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(EaseValue(Ease::OutQuad, -2), 0.0f);
    // Progress is clamped, not the result: InBack may still dip below 0 within the range.
    EXPECT_EQ(EaseValue(Ease::InBack, 3), 1.0f);
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, {.overshoot = 0}), 0.125f, 1e-6f) << "no overshoot is a cubic";
}

}  // namespace
