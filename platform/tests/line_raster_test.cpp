/*
 * Checks raster_line through the pixels it hands to its callback, collected in order so that
 * sequence counts as well as position. The cases cover solid and dashed lines, clipping, and end
 * points that are very far away or not finite.
 */
#include "platform/frame/line_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

using platform::PixelRect;
using platform::raster_line;
using Pixels = std::vector<std::pair<int, int>>;

Pixels draw(double x0, double y0, double x1, double y1, PixelRect clip, std::uint16_t mask) {
    Pixels out;
    raster_line(x0, y0, x1, y1, clip, mask, [&](int x, int y) { out.emplace_back(x, y); });
    return out;
}

const PixelRect kArea{0, 0, 99, 99};

TEST(LineRaster, SolidLineCoversBothEnds) {
    const Pixels p = draw(2, 5, 9, 5, kArea, 0xFFFF);
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p.front(), std::make_pair(2, 5));
    EXPECT_EQ(p.back(), std::make_pair(9, 5));
    // A line without length still gives its one pixel.
    EXPECT_EQ(draw(3, 3, 3, 3, kArea, 0xFFFF), (Pixels{{3, 3}}));
}

TEST(LineRaster, DashMaskIsTwoOnTwoOffFromTheStart) {
    // #CCCC = 1100 1100 1100 1100: pixels 0, 1, 4, 5, 8, 9 ... of a vertical line.
    const Pixels p = draw(10, 0, 10, 11, kArea, 0xCCCC);
    EXPECT_EQ(p, (Pixels{{10, 0}, {10, 1}, {10, 4}, {10, 5}, {10, 8}, {10, 9}}));
}

TEST(LineRaster, ClipKeepsOnlyPixelsInsideAndTheDashPhase) {
    const PixelRect clip{10, 10, 20, 20};
    // The mask is counted from the line's own start and not from the clip edge: pixels 10 and 11
    // fall on off bits, so the first one drawn is 12. Pixel 20 is kept because the clip's edges
    // belong to it.
    const Pixels p = draw(0, 15, 30, 15, clip, 0xCCCC);
    // Pixel x of the unclipped line is on when x mod 4 is 0 or 1.
    EXPECT_EQ(p, (Pixels{{12, 15}, {13, 15}, {16, 15}, {17, 15}, {20, 15}}));
    EXPECT_TRUE(draw(0, 0, 5, 5, clip, 0xFFFF).empty());
}

TEST(LineRaster, FarEndPointsCostNothingAndNonFiniteDrawsNothing) {
    // Stepping through all 1e15 pixels would take far too long, so this case also guards against
    // clipping pixel by pixel.
    const Pixels far = draw(50, 50, 50, -1e15, kArea, 0xFFFF);
    ASSERT_EQ(far.size(), 51u);  // y 50 down to 0
    EXPECT_EQ(far.back(), std::make_pair(50, 0));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(draw(1, 1, inf, 1, kArea, 0xFFFF).empty());
    EXPECT_TRUE(draw(nan, 1, 5, 1, kArea, 0xFFFF).empty());
}

}  // namespace
