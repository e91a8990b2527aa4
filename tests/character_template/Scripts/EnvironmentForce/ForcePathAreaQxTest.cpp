/*
 * Checks the push that force areas give for a position: a path area's direction and scaled force
 * over a table of cases, then a ground pad's force away from its centre or along a director. The
 * tests query the components directly without stepping a frame, so each result is checked against
 * the fields just set and the position passed in.
 */
#include "character_template/Scripts/EnvironmentForce/ForcePathAreaQx.h"

#include <gtest/gtest.h>

#include <vector>

#include "character_template/Scripts/EnvironmentForce/ForceDirectionAreaQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceGroundQx.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;

namespace {

// One row of the table, where direction is the expected unit push, or zero where the path gives
// none. The name becomes part of the test's name, so it has to be unique and alphanumeric.
struct PathCase {
    const char* name;
    std::vector<Vector3> path;
    Vector3 position;
    Vector3 direction;
};

class ForcePathDirection : public chartest::CharacterTest, public testing::WithParamInterface<PathCase> {};

TEST_P(ForcePathDirection, FollowsTheSegmentFromTheNearestPoint) {
    auto& area = GameObject::Create("Path").AddComponent<ForcePathAreaQx>();
    area.path = GetParam().path;
    area.force = 4.f;
    const Vector3 got = area.GetForceDirection(GetParam().position);
    EXPECT_NEAR(Vector3::Distance(got, GetParam().direction), 0.f, 1e-5f)
        << got.x << "," << got.y << "," << got.z;
    EXPECT_NEAR(Vector3::Distance(area.GetForce(GetParam().position), GetParam().direction * 4.f), 0.f,
                1e-4f);
}

const std::vector<Vector3> kBend{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {10.f, 0.f, 10.f}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ForcePathDirection,
    testing::Values(
        PathCase{"TwoPointsAnywhere", {{0.f, 0.f, 0.f}, {0.f, 0.f, 5.f}}, {30.f, 0.f, -9.f}, {0.f, 0.f, 1.f}},
        PathCase{"NearFirstPoint", kBend, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        PathCase{"NearMiddlePoint", kBend, {9.f, 0.f, 1.f}, {0.f, 0.f, 1.f}},
        PathCase{"BeyondTheEndKeepsTheLastSegment", kBend, {10.f, 0.f, 30.f}, {0.f, 0.f, 1.f}},
        PathCase{"TieGoesToTheFirstPoint", kBend, {5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        PathCase{"OnePointPushesNowhere", {{3.f, 0.f, 3.f}}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        PathCase{"EmptyPathPushesNowhere", {}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        PathCase{"RepeatedPointPushesNowhere",
                 {{1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}},
                 {0.f, 0.f, 0.f},
                 {0.f, 0.f, 0.f}}),
    [](const testing::TestParamInfo<PathCase>& p) { return std::string(p.param.name); });

class EnvironmentForceQxTest : public chartest::CharacterTest {};

TEST_F(EnvironmentForceQxTest, GroundPushesFromItsCentreOrAlongItsDirector) {
    auto& go = GameObject::Create("Pad");
    go.transform().SetPosition({1.f, 0.f, 1.f});
    auto& ground = go.AddComponent<ForceGroundQx>();
    ground.force = 2.f;
    ground.pushFromCenter = true;
    // The position is 3 away from the pad along +z, yet the push is 2: distance sets the
    // direction, not the strength.
    EXPECT_NEAR(Vector3::Distance(ground.GetForce({1.f, 0.f, 4.f}), {0.f, 0.f, 2.f}), 0.f, 1e-5f);
    EXPECT_EQ(ground.GetForce({1.f, 0.f, 1.f}), Vector3::zero);  // at the centre there is no way out
    ground.pushFromCenter = false;
    auto& director = GameObject::Create("Director");
    director.transform().SetEulerAngles({0.f, 90.f, 0.f});
    ground.director = director.transform();
    // A yaw of 90 turns forward to +x, and the position no longer matters.
    EXPECT_NEAR(Vector3::Distance(ground.GetForce({9.f, 9.f, 9.f}), {2.f, 0.f, 0.f}), 0.f, 1e-5f);
}

}  // namespace
