/*
 * Checks how a keyframe curve is evaluated and edited. Between keys the tangents shape the result,
 * and outside the first and last key the end values hold. Keys may be added out of order, because
 * the curve keeps them sorted by time.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

struct CurveCase {
    float time;
    float expected;
};
class TriangleCurve : public testing::TestWithParam<CurveCase> {};

// A peak of 1 at 0 falling linearly to 0 at ±1: the shape a weight table leans on.
AnimationCurve Triangle() {
    return AnimationCurve(
        {Keyframe{-1.f, 0.f, 1.f, 1.f}, Keyframe{0.f, 1.f, 1.f, -1.f}, Keyframe{1.f, 0.f, -1.f, -1.f}});
}

TEST_P(TriangleCurve, EvaluatesBetweenAndHoldsBeyondItsKeys) {
    EXPECT_NEAR(Triangle().Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}
INSTANTIATE_TEST_SUITE_P(Cases, TriangleCurve,
                         testing::Values(CurveCase{-5.f, 0.f}, CurveCase{-1.f, 0.f}, CurveCase{-0.5f, 0.5f},
                                         CurveCase{0.f, 1.f}, CurveCase{0.25f, 0.75f}, CurveCase{1.f, 0.f},
                                         CurveCase{3.f, 0.f}));

TEST(AnimationCurve, FlatTangentsEaseBetweenKeys) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.f) << "no keys";
    curve.AddKey(2.f, 10.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 10.f) << "one key holds everywhere";
    curve.AddKey(0.f, 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 5.f);
    // A straight line would give 2.5 at time 0.5 and 7.5 at time 1.5, so this bound and the next
    // one prove the ease at both ends.
    EXPECT_LT(curve.Evaluate(0.5f), 2.5f) << "flat tangents start slow";
    EXPECT_GT(curve.Evaluate(1.5f), 7.5f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 4.f, 4.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 1.f);
    EXPECT_EQ(curve.AddKey(2.f, 7.f), 1);
    // A key before the others shifts them up by one: the key at time 2 moves from index 1 to 2, so
    // replacing it returns 2 and the length stays 4.
    EXPECT_EQ(curve.AddKey(-1.f, 3.f), 0);
    EXPECT_EQ(curve.AddKey(2.f, 8.f), 2);
    ASSERT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.keys()[2].value, 8.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 8.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.f), 3.f);
}

}  // namespace
