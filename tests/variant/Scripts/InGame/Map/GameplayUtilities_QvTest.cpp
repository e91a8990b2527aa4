/*
 * Checks two pure calculations for pushing a character: the push vector from one transform to
 * another, and the position a pushed capsule can reach before it hits something. The first is
 * table-driven. The second sweeps against real boxes in the physics scene, so layers and triggers
 * matter, and it keeps a gap of 0.01 to whatever it hits.
 */
#include "variant/Scripts/InGame/Map/GameplayUtilities_Qv.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/variant/VariantCharacterSupport.h"

using namespace engine;
using variant::GameplayUtilities_Qv;
using varianttest::MakeBox;

namespace {

class GameplayUtilities_QvTest : public testsupport::EngineTest {};

// One row of the table: where the two stand and the exact push expected. The name becomes the
// suffix of the test's name.
struct PushCase {
    const char* name;
    Vector3 agent;
    Vector3 target;
    Vector3 push;
};
class PushVector : public GameplayUtilities_QvTest, public testing::WithParamInterface<PushCase> {};

TEST_P(PushVector, IsTenAlongTheGroundFromAgentToTargetAndOneUp) {
    auto& agent = GameObject::Create("Agent");
    auto& target = GameObject::Create("Target");
    agent.transform().SetPosition(GetParam().agent);
    target.transform().SetPosition(GetParam().target);
    // The target comes first and the agent second; swapped, the horizontal part would point the
    // other way.
    const Vector3 push = GameplayUtilities_Qv::GetPushVector(target.transform(), agent.transform());
    EXPECT_NEAR(push.x, GetParam().push.x, 1e-4f);
    EXPECT_FLOAT_EQ(push.y, GetParam().push.y);
    EXPECT_NEAR(push.z, GetParam().push.z, 1e-4f);
}
// HeightIgnored drops the heights 5 and -2, leaving 2 along z, which becomes 10. Diagonal has a
// flat length of about 1.414, so each axis gets -1 / 1.414 x 10 = -7.071. SameSpot differs only in
// height, so there is no flat direction to normalise and only the 1 up remains, not a NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushVector,
    testing::Values(PushCase{"ThreeEast", {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {10.f, 1.f, 0.f}},
                    PushCase{"HeightIgnored", {1.f, 5.f, 1.f}, {1.f, -2.f, 3.f}, {0.f, 1.f, 10.f}},
                    PushCase{"Diagonal", {0.f, 0.f, 0.f}, {-1.f, 0.f, -1.f}, {-7.0710678f, 1.f, -7.0710678f}},
                    PushCase{"SameSpot", {2.f, 0.f, 2.f}, {2.f, 3.f, 2.f}, {0.f, 1.f, 0.f}}),
    [](const auto& test) { return std::string(test.param.name); });

// A capsule 0.5 wide and 2 high at the origin, pushed 10 along +x towards a wall whose face is at x = 4.5,
// meets it after 4.
TEST_F(GameplayUtilities_QvTest, PushStopsJustShortOfTheFirstWallAndNamesIt) {
    // The way to the wall is 4.5 - 0.5 = 4, and the gap of 0.01 brings the result to 3.99.
    MakeBox("Wall", {5.f, 1.f, 0.f}, {1.f, 4.f, 4.f});
    testsupport::LogCapture log;
    const Vector3 p = GameplayUtilities_Qv::GetSafePushPosition({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.5f, 2.f,
                                                                Physics::AllLayers);
    EXPECT_NEAR(p.x, 3.99f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_EQ(log.Count("Safe distance Wall: 3.99"), 1);
}

TEST_F(GameplayUtilities_QvTest, PushWithoutAWallGoesTheWholeWay) {
    MakeBox("FarWall", {30.f, 1.f, 0.f}, {1.f, 4.f, 4.f});
    auto& off = MakeBox("OtherLayer", {3.f, 1.f, 0.f}, {1.f, 4.f, 4.f});
    off.SetLayer(5);
    MakeBox("Trigger", {2.f, 1.f, 0.f}, {1.f, 4.f, 4.f}, true);
    const Vector3 from{1.f, 0.f, 1.f};
    // The mask has every bit but 5, so OtherLayer is passed through, as is the trigger box
    // although its layer is included. The front of the capsule ends at 1 + 0.5 + 10 = 11.5, well
    // before FarWall's face at 29.5, so the full push applies, including its 1 up.
    const Vector3 p = GameplayUtilities_Qv::GetSafePushPosition(from, {10.f, 1.f, 0.f}, 0.5f, 2.f, ~(1 << 5));
    EXPECT_EQ(p, from + Vector3(10.f, 1.f, 0.f));
}

// The wall is 0.005 away, less than the gap of 0.01, and subtracting would give -0.005, a step
// backwards. The distance stops at zero instead, and the upward 1 of the push is dropped with it.
TEST_F(GameplayUtilities_QvTest, AWallCloserThanTheGapGivesNoMovement) {
    MakeBox("Wall", {1.005f, 1.f, 0.f}, {1.f, 4.f, 4.f});  // face 0.005 past the capsule
    const Vector3 p = GameplayUtilities_Qv::GetSafePushPosition({0.f, 0.f, 0.f}, {10.f, 1.f, 0.f}, 0.5f, 2.f,
                                                                Physics::AllLayers);
    EXPECT_EQ(p, Vector3::zero);
}

}  // namespace
