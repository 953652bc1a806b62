/*
 * Draws shapes straight into a draw list and checks the geometry of the resulting quads, without a
 * scene or any pixels. The fixture empties the list for a 100 by 100 area, and most checks rest on
 * the summed area of the quads.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_shapes.h"

namespace pellowin {
namespace {

class SpriteShapesTest : public testing::Test {
protected:
    SpriteShapesTest() { list.Reset({100, 100}); }

    // Half the cross product of the diagonals is the area of a convex quad: for 8 by 60 that is
    // 960 / 2 = 480. Areas are added up quad by quad, so an overlap counts twice and shows as too
    // large a sum.
    float CoveredArea() const {
        float area = 0;
        for (const Quad& quad : list.Quads()) {
            const Corners& c = quad.corners;
            area += std::abs(Cross(c[2].position - c[0].position, c[3].position - c[1].position).z) / 2;
        }
        return area;
    }

    DrawList list;
    SpriteInfo frame{.bounds = {{}, {40, 40}}, .borderMin = {10, 10}, .borderMax = {10, 10}};
};

TEST_F(SpriteShapesTest, ClippingCutsATurnedQuadAndItsPictureAlike) {
    // The clip holds until the test ends. The diamond has diagonals of 40 and an area of 800, and
    // the square from 35 to 65 cuts a tip of 25 off each of its four ends, which leaves 700.
    const ClipScope clip(list, Rect::Around({50, 50}, {30, 30}));
    const Matrix diamond{.right = {20, 20}, .up = {-20, 20}, .origin = {50, 30}};
    list.AddRect(diamond, kUnitRect, {}, {});

    EXPECT_NEAR(CoveredArea(), 700, 0.01);
    for (const Quad& quad : list.Quads()) {
        // The picture spans the unit square, so the matrix must take a corner's uv to its
        // position. A cut that moved the position but not the uv would fail here.
        for (const Corner& corner : quad.corners)
            EXPECT_LT(Distance(diamond.ApplyToPoint(corner.uv), corner.position), 1e-3f);
    }
}

TEST_F(SpriteShapesTest, BordersThatDoNotFitShrinkRatherThanOverlap) {
    // Left and right borders of 10 need 20 units, but the box is 8 wide.
    DrawSliced(list, {}, {{}, {8, 60}}, Sprite(&frame), 1, {});
    EXPECT_FLOAT_EQ(CoveredArea(), 8 * 60);
}

TEST_F(SpriteShapesTest, AClockwiseFillStartsAtTheTopAndGoesRight) {
    // Three eighths of a turn run from the top middle past the top right corner to the bottom
    // right one, which is 3750 of 10000. A fill going the other way would cover the same area, so
    // the corners are checked for the right edge too.
    DrawFilled(list, {}, {{}, {100, 100}}, {}, FillDirection::Clockwise, 0.375f, {});

    EXPECT_NEAR(CoveredArea(), 3750, 0.1);
    for (const Quad& quad : list.Quads()) EXPECT_GT(quad.corners[2].position.x, 99);
}

}  // namespace
}  // namespace pellowin
