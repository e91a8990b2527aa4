/*
 * Checks an axis-aligned box stored as a centre and a full size: its corners, growth, overlap,
 * closest point and ray entry. The fixture's box is built anew for each test, so the tests that
 * grow it don't disturb the others. The ray cases run as a table against a box with the same
 * numbers.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace engine {
namespace {

// A box from (-1, 0, 2) to (3, 2, 4).
class BoundsBox : public testing::Test {
protected:
    // The second vector is the full size, not half of it: x runs from 1 - 4/2 = -1 to 1 + 4/2 = 3.
    Bounds box{{1, 1, 3}, {4, 2, 2}};
};

TEST_F(BoundsBox, ContainsIncludesTheFaces) {
    EXPECT_EQ(box.min(), Vector3(-1, 0, 2));
    EXPECT_EQ(box.max(), Vector3(3, 2, 4));
    const std::pair<Vector3, bool> cases[] = {{{1, 1, 3}, true},        {{-1, 0, 2}, true},
                                              {{3, 2, 4}, true},        {{3.001f, 1, 3}, false},
                                              {{1, -0.001f, 3}, false}, {{1, 1, 4.5f}, false}};
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(box.Contains(point), inside) << testing::PrintToString(point);
}

TEST_F(BoundsBox, EncapsulateGrowsToCover) {
    box.Encapsulate(Vector3{5, -1, 3});
    EXPECT_EQ(box.min(), Vector3(-1, -1, 2));
    EXPECT_EQ(box.max(), Vector3(5, 2, 4));
    box.Encapsulate(Vector3{0, 0, 3});  // already inside: no change
    EXPECT_EQ(box.max(), Vector3(5, 2, 4));
    // This box spans z 9 to 11, and its x and y ranges of -1 to 1 are already covered, so only the
    // far z face moves, from 4 to 11.
    box.Encapsulate(Bounds{{0, 0, 10}, {2, 2, 2}});
    EXPECT_EQ(box.min(), Vector3(-1, -1, 2));
    EXPECT_EQ(box.max(), Vector3(5, 2, 11));
}

TEST_F(BoundsBox, ExpandGrowsTheSize) {
    // The amount is added to the whole size, so each face moves by half of it: x grows from 4 to 6
    // about the same centre.
    box.Expand(2.f);
    EXPECT_EQ(box.size(), Vector3(6, 4, 4));
    EXPECT_EQ(box.center, Vector3(1, 1, 3));
    // A negative amount shrinks: 4 - 4 leaves y flat at 0.
    box.Expand(Vector3{0, -4, 0});
    EXPECT_EQ(box.size(), Vector3(6, 0, 4));
}

TEST_F(BoundsBox, IntersectsCountsTouching) {
    EXPECT_TRUE(box.Intersects(Bounds{{4, 1, 3}, {2, 2, 2}}));  // shares the x = 3 face
    EXPECT_TRUE(box.Intersects(Bounds{{1, 1, 3}, {0.1f, 0.1f, 0.1f}}));
    // Its near face is at 4.1 - 1 = 3.1, just past x = 3.
    EXPECT_FALSE(box.Intersects(Bounds{{4.1f, 1, 3}, {2, 2, 2}}));
    EXPECT_FALSE(box.Intersects(Bounds{{1, 5, 3}, {2, 2, 2}}));
}

TEST_F(BoundsBox, ClosestPointAndDistance) {
    EXPECT_EQ(box.ClosestPoint({1, 1, 3}), Vector3(1, 1, 3));
    EXPECT_EQ(box.ClosestPoint({10, 1, 3}), Vector3(3, 1, 3));
    // Each axis is clamped by itself: -5 to -1, 9 to 2 and 0 to 2, which lands on a corner.
    EXPECT_EQ(box.ClosestPoint({-5, 9, 0}), Vector3(-1, 2, 2));
    EXPECT_FLOAT_EQ(box.SqrDistance({1, 1, 3}), 0.f);
    // The gaps are 6 - 3 = 3 along x and 2 - 0 = 2 along z; y is inside and adds nothing.
    EXPECT_FLOAT_EQ(box.SqrDistance({6, 1, 0}), 9.f + 4.f);
}

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    float distance;
};

class BoundsIntersectRay : public testing::TestWithParam<RayCase> {};

TEST_P(BoundsIntersectRay, ReportsEntryDistance) {
    const Bounds box{{1, 1, 3}, {4, 2, 2}};
    const RayCase& c = GetParam();
    // A value no case expects, so a hit that fails to write the distance is caught. After a miss
    // the distance is not checked.
    float distance = -123.f;
    EXPECT_EQ(box.IntersectRay(c.origin, c.direction, distance), c.hits) << c.name;
    if (c.hits) {
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    }
}

// Distances are in world units, not multiples of the direction: from z = -2 to the face at z = 2
// is 4 even with a direction of length 10. The diagonal ray reaches x = -1 and z = 2 together
// after one step of (1, 0, 1), which is 1.41421356 long.
INSTANTIATE_TEST_SUITE_P(Cases, BoundsIntersectRay,
                         testing::Values(RayCase{"straight in", {1, 1, -2}, {0, 0, 1}, true, 4},
                                         RayCase{"unnormalised direction", {1, 1, -2}, {0, 0, 10}, true, 4},
                                         RayCase{"diagonal", {-2, 1, 1}, {1, 0, 1}, true, 1.41421356f},
                                         RayCase{"from inside", {1, 1, 3}, {0, 1, 0}, true, 0},
                                         RayCase{"pointing away", {1, 1, -2}, {0, 0, -1}, false, 0},
                                         RayCase{"passes beside", {5, 1, -2}, {0, 0, 1}, false, 0},
                                         RayCase{"parallel outside a slab", {1, 3, 0}, {0, 0, 1}, false, 0},
                                         RayCase{"zero direction", {1, 1, -2}, {0, 0, 0}, false, 0}));

}  // namespace
}  // namespace engine
