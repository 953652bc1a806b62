/*
 * Pins down the number helpers at their edges: conversions that saturate, curves, damping,
 * rotations, random ranges and number text. Each test stands alone and compares exactly where the
 * result must be exact, with a tolerance where float error is expected.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/curve.h"
#include "core/maths.h"
#include "core/rng.h"
#include "core/rotation.h"
#include "core/strings.h"

namespace pellowin {
namespace {

TEST(Maths, ConversionsSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(TruncateToInt(-1e30), INT32_MIN);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(-2.7), -2);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
}

// At speed 2 and steps of 0.02 seconds, x may gain at most 0.04 a step. Covering 10 units takes at
// least 250 of the 400 steps, which leaves the rest for settling.
TEST(Maths, SmoothDampKeepsItsSpeedLimitAndSettlesWithoutOvershoot) {
    float x = 0;
    float velocity = 0;
    for (int step = 0; step < 400; ++step) {
        const float next = SmoothDamp(x, 10, velocity, 0.2f, 2, 0.02f);
        EXPECT_LE(next - x, 2 * 0.02f + 1e-4f);
        EXPECT_LE(next, 10);
        x = next;
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(Curve, HitsWholeValuesAndClampsPastItsEnds) {
    const Curve price({{0, 10}, {30, 100}});
    // The slope is (100 - 10) / 30 = 3, so level 10 must give exactly 40, without a float
    // remainder.
    for (int level = 0; level <= 30; ++level) EXPECT_EQ(price.Evaluate(static_cast<float>(level)), 10 + 3 * level);
    EXPECT_EQ(price.Evaluate(-5), 10);
    EXPECT_EQ(price.Evaluate(500), 100);
}

TEST(Curve, ASmoothOneNeverOvershootsItsPoints) {
    const Curve curve({{0, 0}, {1, 10}, {5, 11}, {6, 0}}, Curve::Shape::Smooth);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    // A curve that swung above 11 before the point at 5 would have to fall again, and this
    // comparison of neighbours would catch it.
    for (float x = 0; x < 4.9f; x += 0.05f) EXPECT_LE(curve.Evaluate(x), curve.Evaluate(x + 0.05f)) << x;
}

TEST(Rotation, EulerLookAndInverseAgree) {
    const Rotation rotation = Rotation::FromEuler({20, 50, 130});
    EXPECT_LT(Distance(rotation.Euler(), {20, 50, 130}), 1e-2);
    EXPECT_LT(Distance(Rotation::LookAlong({-3, 4, 0}) * Vec3{0, 0, 5}, {-3, 4, 0}), 1e-4);
    // The short way from 170 to -150 is 40 degrees across the 180 mark; three quarters of it lead
    // to 200, which reads as -160.
    EXPECT_NEAR(Slerp(Rotation::AboutZ(170), Rotation::AboutZ(-150), 0.75f).AngleZ(), -160, 1e-2);

    // An uneven scale with a negative axis makes sure the inverse undoes mirroring too.
    const Matrix matrix = Matrix::FromPose({1, 2, 3}, rotation, {2, -3, 0.5f});
    EXPECT_LT(Distance(matrix.Inverse().ApplyToPoint(matrix.ApplyToPoint({7, 8, 9})), {7, 8, 9}), 1e-4);
}

TEST(Rng, WholeRangesExcludeTheirMaximum) {
    Rng rng(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(rng.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(rng.Range(3, 3), 3);
}

TEST(Strings, NumbersAreParsedWholeAndGrouped) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    for (const char* bad : {"", "12a", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    // Three digits need no comma, and the minus sign must not count as a digit.
    EXPECT_EQ(FormatGrouped(-123), "-123");
    EXPECT_EQ(FormatGrouped(-1234567), "-1,234,567");
}

}  // namespace
}  // namespace pellowin
