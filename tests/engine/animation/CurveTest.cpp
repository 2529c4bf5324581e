/*
 * Checks curve sampling, first for float curves through one table of cases, then for rotation and
 * vector curves. Each row carries its own curve, a time and the expected value, and a single
 * parameterised test evaluates it to within 1e-5. Rotations are compared as Euler angles and
 * vectors axis by axis, so they get a test of their own.
 */
#include <gtest/gtest.h>

#include "engine/animation/Curve.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};
// Googletest finds this overload by the argument's type, so a failing case is printed by its
// description instead of its raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.what;
}

class CurveSampling : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveSampling, GivesTheValueAtATime) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

const AnimationCurve kRamp{{0, 0}, {1, 10}};
const AnimationCurve kSmoothRamp({{0, 0}, {1, 10}}, Interpolation::Smooth);
const AnimationCurve kSteps({{0, 1}, {0.5f, 2}, {1, 3}}, Interpolation::Step);
const AnimationCurve kBounce({{0, 0}, {0.5f, 1}, {1, 0}}, Interpolation::Smooth);
const AnimationCurve kUnsorted{{1, 4}, {0, 2}, {0.5f, 0}};

// The smooth rows follow 3t² - 2t³ between two keys: t = 0.25 gives 0.1875 - 0.03125 = 0.15625. On
// kBounce, time 0.45 is t = 0.9 of the first half, so 2.43 - 1.458 = 0.972. Sorted, kUnsorted runs
// 2, 0, 4, and 0.75 is halfway from 0 to 4.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveSampling,
    ::testing::Values(CurveCase{"linear halfway", kRamp, 0.5f, 5},
                      CurveCase{"linear quarter", kRamp, 0.25f, 2.5f},
                      CurveCase{"holds the first key before it", kRamp, -3, 0},
                      CurveCase{"holds the last key after it", kRamp, 7, 10},
                      CurveCase{"smooth two keys ease in and out", kSmoothRamp, 0.25f, 10 * 0.15625f},
                      CurveCase{"smooth is symmetric halfway", kSmoothRamp, 0.5f, 5},
                      CurveCase{"step holds until the next key", kSteps, 0.49f, 1},
                      CurveCase{"step takes a key at its time", kSteps, 0.5f, 2},
                      CurveCase{"smooth passes through its keys", kBounce, 0.5f, 1},
                      CurveCase{"smooth rises into a flat peak", kBounce, 0.45f, 0.972f},
                      CurveCase{"keys added out of order are sorted", kUnsorted, 0.75f, 2},
                      CurveCase{"no keys gives zero", AnimationCurve{}, 0.3f, 0}));

TEST(CurveTest, RotationsTurnTheShortWayAndVectorsBlendPerAxis) {
    const QuatCurve turn{{0, QuatFromEuler({0, 0, 0})}, {1, QuatFromEuler({0, 90, 0})}};
    EXPECT_NEAR(EulerFromQuat(turn.Evaluate(0.5f)).y, 45, 1e-3f);
    // The short way from 350 to 10 is 20 degrees through zero, with 0 in the middle; the long way
    // would pass 180.
    const QuatCurve wrap{{0, QuatFromEuler({0, 350, 0})}, {1, QuatFromEuler({0, 10, 0})}};
    const float y = EulerFromQuat(wrap.Evaluate(0.5f)).y;
    // A rotation of about zero may read back as just above 0 or just below 360, so both ends are
    // accepted.
    EXPECT_TRUE(y < 1e-3f || y > 360 - 1e-3f) << "went the long way round: " << y;

    const Vec3Curve path{{0, {0, 0, 0}}, {2, {2, 4, -6}}};
    const Vec3 mid = path.Evaluate(1);
    EXPECT_NEAR(mid.x, 1, 1e-6f);
    EXPECT_NEAR(mid.y, 2, 1e-6f);
    EXPECT_NEAR(mid.z, -3, 1e-6f);
}

}  // namespace
