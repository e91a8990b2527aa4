/*
 * Checks quaternion rotation against the engine's conventions, then conversion to and from Euler
 * angles, directions and axis-angle pairs, and interpolation. In a * b the right factor acts
 * first, and the expected products depend on that. Rotations are mostly compared by the angle
 * between them, because q and -q turn a vector alike though their components differ.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace engine {
namespace {

// One vector and where it must land. For "z then x" the roll takes right to up and the pitch takes
// up to forward; with the pitch first, right would stay put and end at up.
struct RotateCase {
    const char* name;
    Quaternion rotation;
    Vector3 in;
    Vector3 expected;
};

class QuaternionRotates : public testing::TestWithParam<RotateCase> {};

TEST_P(QuaternionRotates, VectorLandsWhereTheConventionSays) {
    const RotateCase& c = GetParam();
    EXPECT_TRUE(Near(c.rotation * c.in, c.expected)) << c.name;
}

// Left-handed, degrees, Euler order Z then X then Y. The mixed-axis cases only pass in that order:
// applying X before Z, or Y before Z, sends the vector somewhere else.
INSTANTIATE_TEST_SUITE_P(
    Conventions, QuaternionRotates,
    testing::Values(
        RotateCase{"yaw turns forward to right", Quaternion::Euler(0, 90, 0), Vector3::forward,
                   Vector3::right},
        RotateCase{"pitch turns forward to down", Quaternion::Euler(90, 0, 0), Vector3::forward,
                   Vector3::down},
        RotateCase{"roll turns right to up", Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        RotateCase{"negative yaw turns forward to left", Quaternion::AngleAxis(-90, Vector3::up),
                   Vector3::forward, Vector3::left},
        RotateCase{"half turn", Quaternion::AngleAxis(180, Vector3::up), Vector3::forward, Vector3::back},
        RotateCase{"z then x", Quaternion::Euler(90, 0, 90), Vector3::right, Vector3::forward},
        RotateCase{"z then y", Quaternion::Euler(0, 90, 90), Vector3::right, Vector3::up},
        RotateCase{"x then y", Quaternion::Euler(90, 90, 0), Vector3::up, Vector3::right},
        RotateCase{"unnormalised axis", Quaternion::AngleAxis(90, Vector3{0, 5, 0}), Vector3::forward,
                   Vector3::right},
        RotateCase{"zero axis is identity", Quaternion::AngleAxis(90, Vector3::zero), Vector3::forward,
                   Vector3::forward}));

// Uses three different angles, none a quarter turn, so no two axis orders happen to agree.
TEST(QuaternionEuler, ComposesZThenXThenY) {
    const float x = 30.f, y = 45.f, z = 60.f;
    const Quaternion ay = Quaternion::AngleAxis(y, Vector3::up);
    const Quaternion ax = Quaternion::AngleAxis(x, Vector3::right);
    const Quaternion az = Quaternion::AngleAxis(z, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(x, y, z), ay * ax * az));
    // The tolerance is raised to 1 degree for the wrong orders, so they must differ clearly and
    // not by rounding.
    EXPECT_FALSE(SameRotation(Quaternion::Euler(x, y, z), az * ax * ay, 1.f));
    EXPECT_FALSE(SameRotation(Quaternion::Euler(x, y, z), ax * ay * az, 1.f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3{x, y, z}), ay * ax * az));
}

// The canonical angles are the ones read back. They may differ from the input while describing the
// same rotation.
struct EulerCase {
    Vector3 in;
    Vector3 canonical;
};

class QuaternionEulerAngles : public testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerAngles, ReportsCanonicalAnglesOfTheSameRotation) {
    const EulerCase& c = GetParam();
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    // Wider than the default, as these are angles in degrees that have been through a quaternion
    // and back.
    EXPECT_TRUE(Near(e, c.canonical, 2e-3f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.f);
        // The range is half open: a full turn must be reported as 0, not 360.
        EXPECT_LT(e[i], 360.f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
}

// At pitch 90 the roll counts against the yaw, 30 - 20 = 10; at pitch 270 it adds, 30 + 20 = 50.
// The roll is then reported as 0. Angles outside a turn are wrapped: -10 becomes 350 and 370
// becomes 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionEulerAngles,
    testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                    EulerCase{{350, 200, 100}, {350, 200, 100}}, EulerCase{{45, 0, 270}, {45, 0, 270}},
                    EulerCase{{80, 300, 10}, {80, 300, 10}}, EulerCase{{-10, -20, 370}, {350, 340, 10}},
                    EulerCase{{0, 720.5f, 0}, {0, 0.5f, 0}},
                    // Past the pole: pitch 100 is pitch 80 seen from the other side.
                    EulerCase{{100, 0, 0}, {80, 180, 180}},
                    // Gimbal lock: roll and yaw share an axis, yaw takes both.
                    EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}},
                    EulerCase{{270, 30, 20}, {270, 50, 0}}));

TEST(QuaternionEulerAngles, RoundTripsAcrossTheSphere) {
    // Pitch runs from -87 to 87, staying 3 degrees short of the poles. Yaw goes up to 341 and roll
    // to 407, past a full turn, for 7 * 12 * 12 = 1008 rotations.
    for (int xi = -3; xi <= 3; ++xi) {
        for (int yi = 0; yi < 12; ++yi) {
            for (int zi = 0; zi < 12; ++zi) {
                const Quaternion q = Quaternion::Euler(xi * 29.f, yi * 31.f, zi * 37.f);
                EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.02f))
                    << xi * 29 << " " << yi * 31 << " " << zi * 37;
            }
        }
    }
}

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpUpwards) {
    // The directions need not be unit length, and none is exactly vertical, which would leave no
    // horizontal right to check. The last one comes close to straight down.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -2, 0.5f}, {0.1f, -5, 0.2f}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward, d.normalized())) << testing::PrintToString(d);
        // The local right stays horizontal and the local up leans upwards.
        EXPECT_NEAR((q * Vector3::right).y, 0.f, 1e-5f);
        EXPECT_GT((q * Vector3::up).y, 0.f);
    }
}

TEST(QuaternionLookRotation, HandlesDegenerateInput) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    // A zero vector points nowhere, so no rotation is applied instead of dividing by its length.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Looking straight up: no "up" to keep, but forward must still be right.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down));
    // A custom up: looking forward with up = right rolls the object 90 degrees.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
}

TEST(QuaternionFromToRotation, TakesFromOntoTo) {
    // Opposite vectors have a zero cross product and so no single axis to turn about; any
    // perpendicular one will do. That is why the test checks where the vector lands and not which
    // rotation was chosen. The last pair differs only in length, which must not matter.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward, Vector3::right}, {{1, 2, 3}, {-2, 0.5f, 1}},
        {Vector3::up, Vector3::down},       {Vector3::right, Vector3::left},
        {{1, 1, 0}, {-1, -1, 0}},           {Vector3::forward, Vector3::forward * 2}};
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()))
            << testing::PrintToString(from) << " -> " << testing::PrintToString(to);
    }
}

TEST(QuaternionSlerp, HitsTheEndsAndTakesTheShortWay) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 100, 5);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 7.f), b));  // clamped
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.f), a));
    // The angle covered grows evenly with t: a quarter of the way is a quarter of the whole angle.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), Quaternion::Angle(a, b) * 0.25f, 0.01f);

    const Quaternion yaw90 = Quaternion::AngleAxis(90, Vector3::up);
    // Without the clamp, t = 2 carries the 90 degree turn on to 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, yaw90, 2.f),
                             Quaternion::AngleAxis(180, Vector3::up)));
    // 270 one way is 90 the other: halfway is -45, not 135.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up), 0.5f),
                     Quaternion::AngleAxis(-45, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, yaw90, 1.f), yaw90));
    // Normalizing again must change nothing, so Lerp has to return a unit quaternion. A plain
    // blend of components would come out shorter.
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.3f).normalized().w, Quaternion::Lerp(a, b, 0.3f).w, 1e-6f);
}

TEST(QuaternionRotateTowards, StepsByAtMostTheLimit) {
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::up);
    // The limit is in degrees, so 30 of the 90 are covered.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, to, 30.f),
                             Quaternion::AngleAxis(30, Vector3::up)));
    // The limit exceeds the 90 degrees left, so the turn ends on the target and does not run past
    // it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, to, 500.f), to));
}

TEST(QuaternionInverse, UndoesTheRotation) {
    const Quaternion q = Quaternion::AngleAxis(73, Vector3{1, -2, 0.5f});
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
    const Vector3 v{3, -1, 2};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // Product order: a * b applies b first.
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up),
                     pitch = Quaternion::AngleAxis(90, Vector3::right);
    // Pitch takes forward to down, and yaw leaves down alone, so both sides are down. The other
    // order would give right: yaw first, then a pitch about that same axis.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, yaw * (pitch * Vector3::forward)));
}

TEST(QuaternionAngleAxis, RoundTripsThroughToAngleAxis) {
    // The axis has length 3, and it is normalized because ToAngleAxis is expected to hand back a
    // unit axis.
    const Vector3 axis = Vector3{1, 2, -2}.normalized();
    float angle = 0.f;
    Vector3 outAxis;
    Quaternion::AngleAxis(123.f, axis).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 123.f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(30, axis)), 30.f, 1e-3f);
    // 300 degrees one way is 60 the other, and Angle reports the smaller turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(300, axis)), 60.f, 1e-3f);
}

TEST(QuaternionEquality, IsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // A difference of 0.01 degrees counts as equal, one of 1 degree does not.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    // The negated quaternion is the same rotation but compares unequal, so use SameRotation when
    // only the rotation matters. The extra parentheses keep the macro from splitting the braces at
    // their commas.
    EXPECT_NE(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
}

}  // namespace
}  // namespace engine
