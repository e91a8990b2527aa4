/*
 * Fixes the numeric conventions of the float and integer vectors: approximate equality, angles in
 * degrees, left-handed turns, and clamped interpolation. Most checks feed literal vectors to one
 * function and compare the result within a tolerance, while angles run from a table and damping is
 * simulated frame by frame. Zero, parallel and opposite vectors get their own cases, because they
 * leave a direction undefined. The 2D type is checked beside the 3D one where both offer the same
 * function.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace engine {
namespace {

TEST(Vector3Normalized, TinyVectorsBecomeExactlyZero) {
    // Tiny vectors also compare == zero (the comparison is approximate), so check the components.
    const Vector3 tiny = Vector3{9e-6f, 0, 0}.normalized();
    EXPECT_EQ(tiny.x, 0.f);
    EXPECT_EQ(tiny.sqrMagnitude(), 0.f);
    // Just above the cutoff the vector is scaled to full length, so with the 9e-6 case this
    // brackets the limit between the two.
    EXPECT_FLOAT_EQ(Vector3(2e-5f, 0, 0).normalized().magnitude(), 1.f);
    Vector3 v{3, 0, 4};
    v.Normalize();
    EXPECT_TRUE(Near(v, {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector2(1e-6f, 1e-6f).normalized().sqrMagnitude(), 0.f);
}

TEST(Vector3Equality, IsWithinTenMicrometres) {
    // The offsets bracket the tolerance: 5e-6 still counts as equal, 2e-5 does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3 + 5e-6f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3 + 2e-5f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1 + 5e-6f, 2));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.0001f));
}

struct AngleCase {
    Vector3 from, to;
    float angle;
};

class Vector3Angle : public testing::TestWithParam<AngleCase> {};

TEST_P(Vector3Angle, IsUnsignedDegrees) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    // Converting to Vector2 drops z, so the 2D angle must match the 3D angle of the flattened
    // pair. Pairs along forward flatten to zero vectors, and both versions must agree there too.
    EXPECT_NEAR(Vector2::Angle(Vector2(c.from), Vector2(c.to)),
                Vector3::Angle(Vector3(Vector2(c.from)), Vector3(Vector2(c.to))), 1e-3f);
}

// A zero vector has no direction and is expected to give 0. The last pair is 1e-4 radians apart,
// about 0.0057 degrees; its cosine rounds to 1 in float, so an angle taken from that alone would
// be 0 and miss by more than the tolerance.
INSTANTIATE_TEST_SUITE_P(Cases, Vector3Angle,
                         testing::Values(AngleCase{Vector3::right, Vector3::up, 90},
                                         AngleCase{Vector3::right, Vector3::left, 180},
                                         AngleCase{Vector3::forward, Vector3::forward * 3, 0},
                                         AngleCase{{1, 1, 0}, Vector3::right, 45},
                                         AngleCase{Vector3::zero, Vector3::up, 0},
                                         AngleCase{{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f}));

TEST(Vector3SignedAngle, FollowsTheLeftHandedTurn) {
    // Same sense as Quaternion::AngleAxis: forward turning to right about up is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.f, 1e-4f);
    // The sign depends on the side the axis points to, so reversing the axis reverses it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.f, 1e-4f);
    // In 2D there is no axis argument, and counterclockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.f, 1e-4f);
}

TEST(Vector3Cross, IsLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Swapping the operands of the first product negates its result.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(Vector3Projection, ProjectsReflectsAndClamps) {
    const Vector3 v{3, 4, 5};
    // The length of the axis must cancel out: the dot product is 40, divided by the squared length
    // 100 and multiplied by 10, which gives 4.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up * 10), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up * 10), {3, 0, 5}));
    // A zero axis would mean dividing by zero, so the expected result is the zero vector and not
    // NaN.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero), Vector3::zero));
    // The normal part is subtracted twice: the dot product is -1, so y goes from -1 to 1.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 1}, 2), {0, 0, 1}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up), {1, 1}));
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right), Vector2::up));
}

TEST(Vector3MoveTowards, StopsOnTheTarget) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {0, 0, 10}, 3), {0, 0, 3}));
    // A step longer than the way left lands on the target instead of passing it.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {0, 0, 10}, 30), {0, 0, 10}));
    // Start and target coincide, so there is no direction to normalize.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::one, Vector3::one, 1), Vector3::one));
    // The distance is 5, so a step of 2.5 covers half of each component.
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, {3, 4}, 2.5f), {1.5f, 2}));
}

TEST(Vector3Slerp, InterpolatesDirectionAndLength) {
    const Vector3 mid = Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f);
    // Length and direction are blended separately: halfway from 2 to 4 is 3, and half of the 90
    // degree turn is 45. A straight blend would give (1, 0, 2), which is shorter.
    EXPECT_NEAR(mid.magnitude(), 3.f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45.f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2.f), Vector3::forward));
    // Opposite vectors still turn (about some perpendicular axis) rather than pass through zero.
    EXPECT_NEAR(Vector3::Slerp(Vector3::right, Vector3::left, 0.5f).magnitude(), 1.f, 1e-4f);
}

TEST(Vector3RotateTowards, LimitsTurnInDegreesAndLengthChange) {
    // The full change would be 90 degrees and a length from 1 to 3; the limits cut it to 30
    // degrees and 1.5.
    const Vector3 r = Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 30.f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward), 30.f, 1e-3f);
    // The unsigned angle above would also accept a turn away from the target, so the sign is
    // checked as well.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, r, Vector3::up), 30.f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 1.5f, 1e-4f);
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 180.f, 10.f), Vector3::right * 3));
}

// Runs 600 frames of 1/60 second, which is 10 seconds or 40 smoothing times. The velocity is
// passed back in on each call, as the function keeps its state there.
template <typename V>
void ExpectSmoothDampArrives(V from, V to) {
    V value = from, velocity{};
    float previousDistance = (to - from).magnitude();
    for (int frame = 0; frame < 600; ++frame) {
        value = V::SmoothDamp(value, to, velocity, 0.25f, Mathf::Infinity, 1.f / 60.f);
        const float distance = (to - value).magnitude();
        // The slack absorbs float rounding once the value has practically settled.
        ASSERT_LE(distance, previousDistance + 1e-5f) << "moved away at frame " << frame;
        // Never past the target along the approach direction.
        ASSERT_GE(V::Dot(value - from, to - from), 0.f);
        // This product turns positive once the value lies beyond the target, seen from the start.
        ASSERT_LE(V::Dot(value - to, to - from), 1e-5f) << "overshot at frame " << frame;
        previousDistance = distance;
    }
    EXPECT_TRUE(Near(value, to, 1e-3f));
}

TEST(Vector3SmoothDamp, ArrivesWithoutOvershoot) {
    ExpectSmoothDampArrives(Vector3{1, 2, 3}, Vector3{-4, 0, 10});
    ExpectSmoothDampArrives(Vector2{1, 2}, Vector2{-4, 10});
}

TEST(Vector3SmoothDamp, RespectsMaxSpeed) {
    Vector3 value, velocity;
    // At most 5 units per second for 0.1 seconds allows 0.5 units, however far the target is.
    value = Vector3::SmoothDamp(value, {100, 0, 0}, velocity, 0.1f, 5.f, 0.1f);
    EXPECT_LE(value.magnitude(), 0.5f + 1e-4f);
}

TEST(Vector3Conversion, DropsOrZeroesZ) {
    const Vector2 flat = Vector3{1, 2, 3};
    EXPECT_EQ(flat, Vector2(1, 2));
    const Vector3 raised = Vector2{4, 5};
    EXPECT_EQ(raised, Vector3(4, 5, 0));
}

TEST(Vector3Components, IndexMinMaxScale) {
    Vector3 v{1, 2, 3};
    // The index gives write access to the component, so the sum becomes 1 + 2 + 7.
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.f);
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.f);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 3.f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 3.f), Vector3::one * 3);
}

TEST(Vector3OrthoNormalize, MakesAnOrthonormalPair) {
    Vector3 normal{0, 3, 0}, tangent{1, 1, 0};
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_TRUE(Near(normal, Vector3::up));
    // The tangent loses its part along the normal: (1, 1, 0) less (0, 1, 0) is right.
    EXPECT_TRUE(Near(tangent, Vector3::right));
    // A parallel tangent has nothing left after that subtraction, so a perpendicular has to be
    // picked. Which one is left open; just its length and right angle are checked.
    Vector3 n2{0, 0, 2}, parallel{0, 0, 5};
    Vector3::OrthoNormalize(n2, parallel);
    EXPECT_NEAR(parallel.magnitude(), 1.f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, parallel), 0.f, 1e-5f);
}

TEST(VectorInt, RoundingHelpersSpellOutTheMode) {
    // Halves go to the even neighbour, so 2.5 gives 2 here while 1.5 gives 2 below.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -2.5f}), Vector2Int(2, -2));
    // Floor goes down for negatives too: -0.5 becomes -1, where a plain cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.5f}), Vector2Int(0, 2));
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -3.7f}), Vector3Int(0, 2, -4));
    const Vector3 back = Vector3Int{1, -2, 3};
    EXPECT_EQ(back, Vector3(1, -2, 3));
    Vector2Int clamped{10, -10};
    clamped.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(clamped, Vector2Int(5, 0));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2 - Vector3Int::one, Vector3Int(1, 3, 5));
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.f);
}

}  // namespace
}  // namespace engine
