/*
 * Pins down how rectangles given as a corner and a size treat their edges, with points run from a
 * table and the rest checked on literal values. A negative size covers nothing unless the call
 * passes true to allow inverse rectangles. Edge setters resize, the centre setter moves, and
 * mapping to and from 0..1 coordinates clamps.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace engine {
namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

class RectContains : public testing::TestWithParam<ContainsCase> {};

// The rectangle from (1, 2) to (4, 6).
TEST_P(RectContains, IncludesMinEdgesExcludesMaxEdges) {
    const Rect rect{1, 2, 3, 4};
    const ContainsCase& c = GetParam();
    EXPECT_EQ(rect.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    // Flipped to negative size, it covers the same points only when inverse rectangles are allowed.
    const Rect flipped{4, 6, -3, -4};
    EXPECT_FALSE(flipped.Contains(c.point));
    // Points on an edge line are skipped, since the corner (1, 2) is the minimum of one rectangle
    // but the far end of the flipped one.
    if (c.point.x != 1 && c.point.x != 4 && c.point.y != 2 && c.point.y != 6) {
        EXPECT_EQ(flipped.Contains(c.point, true), c.inside) << testing::PrintToString(c.point);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RectContains,
                         testing::Values(ContainsCase{{1, 2}, true}, ContainsCase{{2, 3}, true},
                                         ContainsCase{{3.999f, 5.999f}, true}, ContainsCase{{4, 3}, false},
                                         ContainsCase{{2, 6}, false}, ContainsCase{{0.999f, 3}, false},
                                         ContainsCase{{2, 1.999f}, false}, ContainsCase{{10, 10}, false}));

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect a{0, 0, 2, 2};
    EXPECT_TRUE(a.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(a.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));  // inside
    EXPECT_FALSE(a.Overlaps({2, 0, 1, 1}));             // touching edge
    EXPECT_FALSE(a.Overlaps({3, 3, 1, 1}));
    EXPECT_FALSE(a.Overlaps({3, 3, -2, -2}));
    // Read as inverse, this spans 1 to 3 on both axes and shares the square from 1 to 2.
    EXPECT_TRUE(a.Overlaps({3, 3, -2, -2}, true));
}

TEST(Rect, SettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 5.f);
    EXPECT_EQ(r.width, 5.f);
    r.SetYMax(4);
    EXPECT_EQ(r.yMin(), 2.f);
    EXPECT_EQ(r.height, 2.f);
    r.SetCenter({10, 10});
    EXPECT_EQ(r.size(), Vector2(5, 2));
    // Centre less half the size: 10 - 2.5 and 10 - 1.
    EXPECT_EQ(r.position(), Vector2(7.5f, 9));
    EXPECT_EQ(r.center(), Vector2(10, 10));
}

TEST(Rect, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r{10, 20, 100, 50};
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.25f, 0.5f}), {35, 45}));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {35, 45}), {0.25f, 0.5f}));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {2, -1}), {110, 20}));
    // Unclamped this would be (-0.1, 19.6).
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {0, 1000}), {0, 1}));
}

}  // namespace
}  // namespace engine
