/*
 * Exercises two static helpers: one turns a pair of transforms into a flat push direction, the
 * other moves a capsule along an offset until something blocks it. The direction cases form a
 * table run over freshly created objects. The push cases share one wall, built in the fixture's
 * constructor, and vary the start, the offset and the layer mask. A push has two results here, the
 * returned position and a log line naming the obstacle, so the log is captured before the call.
 */
#include "game/Gameplay/Manager/GameplayUtilitiesBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using game::GameplayUtilitiesBrk_Qv;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class GameplayUtilities : public testsupport::EngineTest {
protected:
    static engine::Transform& At(const char* name, Vector3 position) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        return go.transform();
    }
};

struct PushVectorCase {
    const char* name;
    Vector3 agent;
    Vector3 target;
    Vector3 expected;
    friend void PrintTo(const PushVectorCase& c, std::ostream* os) { *os << c.name; }
};
class PushVector : public GameplayUtilities, public testing::WithParamInterface<PushVectorCase> {};

TEST_P(PushVector, IsTheFlatUnitDirectionFromTheAgentToTheTarget) {
    const PushVectorCase& c = GetParam();
    // The target comes first in the call although the agent comes first in the case. Swapping the
    // two would flip the sign of the expected direction.
    ExpectNear(GameplayUtilitiesBrk_Qv::GetPushVector(At("Target", c.target), At("Agent", c.agent)),
               c.expected);
}

// HeightIgnored: the difference is (3, -7, 4); without y its length is 5, which gives (0.6, 0,
// 0.8). In AlmostAbove the flat offset of 5e-6 counts as none, so the result is zero and not a
// unit vector blown up from rounding noise.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushVector,
    testing::Values(PushVectorCase{"East", {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
                    PushVectorCase{"HeightIgnored", {1.f, 5.f, 1.f}, {4.f, -2.f, 5.f}, {0.6f, 0.f, 0.8f}},
                    PushVectorCase{"StraightAbove", {2.f, 0.f, 2.f}, {2.f, 3.f, 2.f}, {0.f, 0.f, 0.f}},
                    PushVectorCase{"AlmostAbove", {0.f, 0.f, 0.f}, {5e-6f, 1.f, 0.f}, {0.f, 0.f, 0.f}}));

// A wall 1 m thick whose near face stands 4.5 m east of the origin, on layer 0 only.
class SafePush : public GameplayUtilities {
protected:
    SafePush() {
        GameObject& wall = GameObject::Create("Wall");
        wall.transform().SetPosition({5.f, 1.5f, 0.f});
        wall.AddComponent<engine::BoxCollider>().SetSize({1.f, 3.f, 6.f});
    }
    // Masks hold one bit per layer, so this one matches layer 0 and the next matches layer 3.
    static constexpr int kWallMask = 1 << 0;
    static constexpr int kOtherMask = 1 << 3;
    static constexpr float kRadius = 0.5f;
    static constexpr float kHeight = 2.f;
};

TEST_F(SafePush, StopsJustShortOfTheFirstObstacleAndNamesIt) {
    testsupport::LogCapture log;
    const Vector3 to =
        GameplayUtilitiesBrk_Qv::GetSafePushPosition({}, {10.f, 0.f, 0.f}, kRadius, kHeight, kWallMask);
    ExpectNear(to, {3.99f, 0.f, 0.f});  // the capsule meets the face after 4 m, and stops 0.01 before
    EXPECT_EQ(log.Count("Hit: Wall"), 1);
}

TEST_F(SafePush, GoesTheWholeWayWhereNothingOfTheMaskIsInTheWay) {
    testsupport::LogCapture log;
    ExpectNear(
        GameplayUtilitiesBrk_Qv::GetSafePushPosition({}, {-6.f, 0.f, 2.f}, kRadius, kHeight, kWallMask),
        {-6.f, 0.f, 2.f});
    ExpectNear(
        GameplayUtilitiesBrk_Qv::GetSafePushPosition({}, {10.f, 0.f, 0.f}, kRadius, kHeight, kOtherMask),
        {10.f, 0.f, 0.f});
    // The second argument is an offset and not a destination: a zero offset returns the start
    // point itself.
    ExpectNear(GameplayUtilitiesBrk_Qv::GetSafePushPosition({1.f, 0.f, 1.f}, {}, kRadius, kHeight, kWallMask),
               {1.f, 0.f, 1.f});
    // The bare prefix matches a hit on whatever object, so this one count covers the three pushes
    // above.
    EXPECT_EQ(log.Count("Hit:"), 0);
}

TEST_F(SafePush, AWallAlreadyWithinTheSkinGivesNoMoveAtAll) {
    // Contact comes at x = 4, so the usual stop would be 3.99, behind the start at 3.995. The
    // travel is held at zero instead of pulling the capsule backwards.
    ExpectNear(GameplayUtilitiesBrk_Qv::GetSafePushPosition({3.995f, 0.f, 0.f}, {2.f, 0.f, 0.f}, kRadius,
                                                            kHeight, kWallMask),
               {3.995f, 0.f, 0.f});
}

}  // namespace
