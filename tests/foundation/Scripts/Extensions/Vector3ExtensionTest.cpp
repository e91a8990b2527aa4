/*
 * Checks the vector helpers against values worked out by hand: range and box tests, rounding,
 * projection, cone directions and the cutting of a line into points. The cutting comes in two
 * kinds. SplitByDistance measures along the whole line and carries the rest of a step over a
 * corner, while Split stops on the corner and begins a full step there. Point lists with computed
 * coordinates go through ExpectPoints, which allows a small error per axis.
 */
#include "foundation/Scripts/Extensions/Vector3Extension.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Vector3;
using HjExtension::Vector3Extension;

namespace {

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // A size mismatch ends this helper, so the loop never reads past the shorter list. The calling
    // test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f) << i;
    }
}

TEST(Vector3Extension, RangesAndRectsHaveTheirBounds) {
    EXPECT_TRUE(Vector3Extension::IsInRange({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 5.f));
    EXPECT_FALSE(Vector3Extension::IsInRange({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 4.99f));
    // The third argument acts as half extents: a value of 1 around the origin reaches to x = 1, so
    // 0.9 is inside.
    EXPECT_TRUE(Vector3Extension::IsInRect({0.9f, 0.f, 0.f}, {}, {1.f, 1.f, 1.f}));
    EXPECT_FALSE(
        Vector3Extension::IsInRect({1.f, 0.f, 0.f}, {}, {1.f, 1.f, 1.f}));  // the boundary is outside
    EXPECT_EQ(Vector3Extension::GetMiddlePoint({0.f, 2.f, 4.f}, {2.f, 0.f, 0.f}), Vector3(1.f, 1.f, 2.f));
}

TEST(Vector3Extension, RandomInRangeStaysInTheBoxAndZeroRangeIsThePoint) {
    engine::Random::InitState(7);
    const Vector3 p(1.f, 2.f, 3.f);
    EXPECT_EQ(Vector3Extension::GetRandomInRange(p, 0.f), p);
    for (int i = 0; i < 100; ++i) {
        // Each axis has its own range, and the 0 for y must leave that value exactly as it was.
        const Vector3 r = Vector3Extension::GetRandomInRange(p, 1.f, 0.f, 2.f);
        EXPECT_LE(std::abs(r.x - p.x), 1.f);
        EXPECT_EQ(r.y, p.y);
        EXPECT_LE(std::abs(r.z - p.z), 2.f);
    }
}

struct RoundCase {
    float in;
    int decimals;
    float out;
};

class Vector3ExtensionRound : public testing::TestWithParam<RoundCase> {};

TEST_P(Vector3ExtensionRound, RoundsHalvesToEven) {
    const RoundCase& c = GetParam();
    // The negated input on y shows that rounding is symmetric about zero.
    const Vector3 r = Vector3Extension::Round({c.in, -c.in, 0.f}, c.decimals);
    EXPECT_FLOAT_EQ(r.x, c.out);
    EXPECT_FLOAT_EQ(r.y, -c.out);
}

// 0.125 is exact in binary and so a true half at 2 decimals: 12.5 goes to the even 12 and gives
// 0.12. 1.236 is no half and goes up to 1.24.
INSTANTIATE_TEST_SUITE_P(Cases, Vector3ExtensionRound,
                         testing::Values(RoundCase{0.5f, 0, 0.f}, RoundCase{1.5f, 0, 2.f},
                                         RoundCase{2.5f, 0, 2.f}, RoundCase{1.2345f, 2, 1.23f},
                                         RoundCase{1.236f, 2, 1.24f}, RoundCase{0.125f, 2, 0.12f},
                                         RoundCase{7.f, 3, 7.f}));

TEST(Vector3Extension, ProjectionAndClosestPoints) {
    // The second argument is the line's direction, which needn't have unit length, and the third
    // is a point on the line. (3, 5, 0) drops onto y = 1 at x = 3.
    EXPECT_EQ(Vector3Extension::GetProjectionPoint({3.f, 5.f, 0.f}, {2.f, 0.f, 0.f}, {0.f, 1.f, 0.f}),
              Vector3(3.f, 1.f, 0.f));
    EXPECT_EQ(Vector3Extension::GetProjectionPoint({3.f, 5.f, 0.f}, {0.001f, 0.f, 0.f}, {0.f, 1.f, 0.f}),
              Vector3(0.f, 1.f, 0.f));  // too short a line: its point
    // On an endless line the answer would be x = 5; the segment clamps it to its end at 2.
    EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment({5.f, 1.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}),
              Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment(1.f, 1.f, 0.f, 0.f, 0.f, 0.f, 2.f, 0.f, 0.f),
              Vector3(1.f, 0.f, 0.f));
    // Equal ends make a segment of zero length, where dividing by the squared length would be 0 /
    // 0. The shared end is the answer.
    EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment({5.f, 1.f, 0.f}, {1.f, 1.f, 1.f}, {1.f, 1.f, 1.f}),
              Vector3(1.f, 1.f, 1.f));
    // Angles count from the positive x axis, so up is 90 and left is 180.
    EXPECT_NEAR(Vector3Extension::GetRightZAngle(Vector3(0.f, 1.f, 0.f)), 90.f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::GetRightZAngle(engine::Vector2(-1.f, 0.f)), 180.f, 1e-4f);
    ExpectPoints(Vector3Extension::ToPoints({{1.f, 2.f}, {3.f, 4.f}}), {{1.f, 2.f, 0.f}, {3.f, 4.f, 0.f}});
}

TEST(Vector3Extension, ConeDirectionsRepeatTheLastEdge) {
    const auto dirs = Vector3Extension::GetConeDirections(Vector3::forward, 30.f, 2);
    ASSERT_EQ(dirs.size(), 4u);
    // The two edges come first, then 2 steps of 60 / 2 = 30 degrees from the -30 edge, reaching 0
    // and 30. A count of 2 thus gives 4 directions.
    const float angles[] = {-30.f, 30.f, 0.f, 30.f};
    for (size_t i = 0; i < dirs.size(); ++i) {
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, dirs[i], Vector3::up), angles[i], 1e-3f) << i;
    }
}

TEST(Vector3Extension, SplitByDistanceMarksEveryStep) {
    const std::vector<Vector3> line{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
    // The marks fall at 0, 3, 6 and 9. The last 1 is dropped unless the flag adds the line's end,
    // as in the next check.
    ExpectPoints(Vector3Extension::SplitByDistance(line, 3.f),
                 {{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, {9.f, 0.f, 0.f}});
    ExpectPoints(Vector3Extension::SplitByDistance(line, 3.f, true),
                 {{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, {9.f, 0.f, 0.f}, {10.f, 0.f, 0.f}});
    // Marks carry across corners.
    ExpectPoints(Vector3Extension::SplitByDistance({{0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {2.f, 0.f, 2.f}}, 1.5f),
                 {{0.f, 0.f, 0.f}, {1.5f, 0.f, 0.f}, {2.f, 0.f, 1.f}});
    // A zero step could never advance and a single point has no length; both give an empty list,
    // without even the start point.
    EXPECT_TRUE(Vector3Extension::SplitByDistance(line, 0.f).empty());
    EXPECT_TRUE(Vector3Extension::SplitByDistance({{0.f, 0.f, 0.f}}, 1.f).empty());
    EXPECT_NEAR(Vector3Extension::TotalDistance({{0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, {3.f, 4.f, 2.f}}), 7.f,
                1e-5f);
    EXPECT_EQ(Vector3Extension::TotalDistance({{1.f, 1.f, 1.f}}), 0.f);
}

TEST(Vector3Extension, SplitSpacesPointsEqually) {
    // An int second argument is a number of points and a float is a distance, so 4 and 4.f ask for
    // different things. In the corner case below, length 4 and 3 points give spacing 2: the first
    // step stops at the corner after 1, the next goes the full 2 to z = 2, and the list ends at z
    // = 3.
    const std::vector<Vector3> line{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
    // 5 points: spacing 2.5; the last point is added again at the end.
    ExpectPoints(Vector3Extension::Split(line, 5), {{0.f, 0.f, 0.f},
                                                    {2.5f, 0.f, 0.f},
                                                    {5.f, 0.f, 0.f},
                                                    {7.5f, 0.f, 0.f},
                                                    {10.f, 0.f, 0.f},
                                                    {10.f, 0.f, 0.f}});
    // By distance: 10 / 4 rounds to 2 (halves to even), so 2 points, spacing 10.
    ExpectPoints(Vector3Extension::Split(line, 4.f), {{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}});
    // A step that would pass a corner stops on it and carries nothing.
    ExpectPoints(Vector3Extension::Split({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 3.f}}, 3),
                 {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 2.f}, {1.f, 0.f, 3.f}});
    // A tiny distance uses 0.015: 667 points, spacing 10 / 666, plus the repeated end.
    EXPECT_NEAR(static_cast<double>(Vector3Extension::Split(line, 0.f).size()), 668.0, 1.0);
    EXPECT_EQ(Vector3Extension::Split(std::vector<Vector3>{}, 4).size(), 0u);
    const std::vector<Vector3> tiny{{0.f, 0.f, 0.f}, {0.005f, 0.f, 0.f}};
    // Two points over 0.005 give a spacing of 0.005, and the list comes back without the repeated
    // end.
    EXPECT_EQ(Vector3Extension::Split(tiny, 2), tiny);  // spacing below 0.01: the input itself
}

}  // namespace
