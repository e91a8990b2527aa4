/*
 * Bakes small scenes and checks the queries on the result: nearest point, path, ray and area
 * lookup, along with how baking succeeds, fails and is cleared. One fixture bakes a walled floor
 * and a separate island before each query test. The baking fixtures start without a mesh, so what
 * they see comes from a scene load or from the bake under test. Failures are checked through
 * return values, through the contents of the result objects and through the log.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/navigation/NavigationWorld.h"
#include "support/EngineTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using navtest::BuildWalledFloor;
using navtest::MakeNavBox;

namespace {

class NavMeshQueries : public testsupport::EngineTest {
protected:
    NavMeshQueries() {
        BuildWalledFloor();
        // Spans x from 37 to 43 and serves as a target that has mesh but no route from the floor.
        MakeNavBox("Island", {40.f, -0.5f, 0.f}, {6.f, 1.f, 6.f});  // not joined to the floor
        baked = NavMesh::BuildNavMesh();
    }
    // Kept for a test to assert, because fatal assertions cannot be used in a constructor.
    bool baked = false;
};

TEST_F(NavMeshQueries, BakesTheMarkedColliders) {
    ASSERT_TRUE(baked);
    EXPECT_TRUE(NavMesh::HasNavMesh());
    EXPECT_GT(runtime().Service<NavigationWorld>().PolygonCount(), 0);
}

// The expected point is read just for cases that should be found.
struct SampleCase {
    Vector3 point;
    float maxDistance;
    bool found;
    Vector3 expected;
};

// The fixture already derives from the test base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class NavMeshSamples : public NavMeshQueries, public testing::WithParamInterface<SampleCase> {};

TEST_P(NavMeshSamples, FindsTheNearestPointOrReportsFailure) {
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.2f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
        // The distance is measured from the query point, so it includes the height above the
        // floor.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
    } else {
        EXPECT_TRUE(std::isinf(hit.position.x));  // callers test a failed sample by its distance
    }
}

// The same point 2 above the floor is found with a range of 3 and missed with 1. From x = 20 the
// mesh edge at 14.5 is 5.5 away, inside the range of 6. A negative range finds nothing, even for a
// point on the mesh.
INSTANTIATE_TEST_SUITE_P(Cases, NavMeshSamples,
                         testing::Values(SampleCase{{-5.f, 0.f, 3.f}, 1.f, true, {-5.f, 0.f, 3.f}},
                                         SampleCase{{-5.f, 2.f, 3.f}, 3.f, true, {-5.f, 0.f, 3.f}},
                                         SampleCase{{-5.f, 2.f, 3.f}, 1.f, false, {}},
                                         SampleCase{{100.f, 0.f, 100.f}, 5.f, false, {}},
                                         SampleCase{{20.f, 0.f, 0.f}, 6.f, true, {14.5f, 0.f, 0.f}},
                                         SampleCase{{-5.f, 0.f, 3.f}, -1.f, false, {}}));

// Comparisons with NaN are false, so a range check that just rejects values that are too large
// would let it through.
TEST_F(NavMeshQueries, PointsThatAreNotNumbersFindNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({nan, 0.f, 0.f}, hit, 10.f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({-5.f, 0.f, 0.f}, hit, nan, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {nan, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_TRUE(
        NavMesh::Raycast({nan, 0.f, 0.f}, {5.f, 0.f, 0.f}, hit, NavMesh::AllAreas));  // stopped at once
}

TEST_F(NavMeshQueries, SamplingWithoutAMeshFails) {
    NavMesh::RemoveAllNavMeshData();
    NavMeshHit hit;
    // The range is generous and the point lies on the former floor, so the missing mesh is the one
    // reason to fail.
    EXPECT_FALSE(NavMesh::SamplePosition({-5.f, 0.f, 3.f}, hit, 10.f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueries, PathsGoAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, at least one turn and the end; a straight line through the wall would have two
    // corners.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5.f, 0.2f);
    EXPECT_NEAR(path.corners().back().x, 5.f, 0.2f);
    EXPECT_GT(path.Length(), 16.f);  // at least up to a wall end and back
    // Skips the first and last corner, which are the end points at z = 0. Those between must lie
    // near an end of the wall. Adding to i instead of subtracting from the unsigned size avoids
    // wrapping.
    for (size_t i = 1; i + 1 < path.corners().size(); ++i) EXPECT_GT(std::abs(path.corners()[i].z), 8.f);
}

TEST_F(NavMeshQueries, AnUnjoinedTargetGivesAPartialPath) {
    NavMeshPath path;
    // A partial path still returns true, so callers have to read the status to learn whether the
    // target is reached.
    ASSERT_TRUE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().x, 15.f);
    // Here the target has no mesh near it at all, which is a failure and not a partial path.
    EXPECT_FALSE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, NavMesh::AllAreas, path));
}

TEST_F(NavMeshQueries, RaycastStopsAtTheWallAndPassesInTheOpen) {
    NavMeshHit hit;
    // True means that the ray was blocked, the reverse of success in the other queries.
    EXPECT_TRUE(NavMesh::Raycast({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -1.f, 0.3f);  // the wall's face less the agent radius
    EXPECT_FALSE(NavMesh::Raycast({-5.f, 0.f, 10.f}, {5.f, 0.f, 10.f}, hit, NavMesh::AllAreas));
    // An unblocked ray reports its own end point as the position.
    EXPECT_NEAR(hit.position.x, 5.f, 1e-3f);
}

TEST_F(NavMeshQueries, AreaMasksLeaveOutOtherAreas) {
    NavMeshHit hit;
    // Each area is one bit of the mask, so this allows area 0 alone. The floor has no part in area
    // 3, which makes the next query fail at the same point.
    EXPECT_TRUE(NavMesh::SamplePosition({-5.f, 0.f, 3.f}, hit, 1.f, 1 << 0));
    EXPECT_FALSE(NavMesh::SamplePosition({-5.f, 0.f, 3.f}, hit, 1.f, 1 << 3));
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Nowhere"), -1);
}

TEST_F(NavMeshQueries, NotWalkableSourcesBlockWithoutBeingWalkable) {
    // The last argument is the area. The crate covers x from -8 to -4 and z from 1 to 5 with its
    // top at y = 1, so a range of 0.5 from the top cannot reach the floor.
    auto& crate = MakeNavBox("Crate", {-6.f, 0.5f, 3.f}, {4.f, 1.f, 4.f}, 1);
    ASSERT_TRUE(NavMesh::BuildNavMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-6.f, 1.f, 3.f}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-6.f, 0.f, 6.f}, hit, 0.5f, NavMesh::AllAreas));  // floor beside it
    crate.GetComponent<NavMeshSource>()->area = 0;  // the same crate as walkable input has a walkable top
    // A changed area has no effect on the existing mesh until it is baked again.
    ASSERT_TRUE(NavMesh::BuildNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({-6.f, 1.f, 3.f}, hit, 0.5f, NavMesh::AllAreas));
}

// Has no bake of its own, so a mesh in these tests comes from loading a scene.
class NavMeshBaking : public testsupport::EngineTest {};

TEST_F(NavMeshBaking, ASceneLoadBakesItsSourcesAndAnEmptyOneClearsTheMesh) {
    RegisterScene("NavBakeScene", [] { BuildWalledFloor(); });
    RegisterScene("NavEmptyScene", [] {});
    SceneManager::LoadScene("NavBakeScene");
    StepFrame();
    EXPECT_TRUE(NavMesh::HasNavMesh());
    // The mesh of the previous scene must not survive into one without sources.
    SceneManager::LoadScene("NavEmptyScene");
    StepFrame();
    EXPECT_FALSE(NavMesh::HasNavMesh());
}

// Sources that cannot bake, and the stage each failure must name.
struct FailingBake {
    // Also becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*build)();
    const char* stage;
};

// Found by the test library through the argument's namespace; without it, failures would show the
// struct as raw bytes.
void PrintTo(const FailingBake& c, std::ostream* os) { *os << c.name; }

class NavMeshFailingBakes : public testsupport::EngineTest,
                            public testing::WithParamInterface<FailingBake> {};

TEST_P(NavMeshFailingBakes, LogTheStageThatFailedAndLeaveNoMesh) {
    testsupport::LogCapture log;
    GetParam().build();
    EXPECT_FALSE(NavMesh::BuildNavMesh());
    EXPECT_FALSE(NavMesh::HasNavMesh());
    // Exactly one message: a later stage must not run on and report a second failure.
    EXPECT_EQ(log.Count(std::string("failed at the ") + GetParam().stage + " stage"), 1)
        << testing::PrintToString(log.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshFailingBakes,
    testing::Values(FailingBake{"OnlyTriggers",
                                [] {
                                    // Marked as a trigger before the bake, which leaves no
                                    // collider to use, so it fails at the first check of its
                                    // input.
                                    MakeNavBox("Zone", {0.f, -0.5f, 0.f}, {30.f, 1.f, 30.f}).isTrigger = true;
                                },
                                "input"},
                    FailingBake{"FloorNarrowerThanTheAgent",
                                [] {
                                    // There is input here, but keeping the agent's radius away
                                    // from both sides of 0.6 leaves no surface to make polygons
                                    // from.
                                    MakeNavBox("Ledge", {0.f, -0.5f, 0.f}, {0.6f, 1.f, 0.6f});
                                },
                                "polygon mesh"}),
    [](const testing::TestParamInfo<FailingBake>& c) { return std::string(c.param.name); });

TEST_F(NavMeshBaking, ASceneWhoseSourcesFailToBakeSaysSo) {
    RegisterScene("NavLedgeScene", [] { MakeNavBox("Ledge", {0.f, -0.5f, 0.f}, {0.6f, 1.f, 0.6f}); });
    RegisterScene("NavNothingScene", [] {});
    testsupport::LogCapture log;
    SceneManager::LoadScene("NavLedgeScene");
    StepFrame();
    EXPECT_TRUE(log.Contains("failed at the polygon mesh stage"));
    EXPECT_TRUE(log.Contains("no navigation mesh"));
    // Drops the messages of the failed scene, so the emptiness check below covers the second load
    // alone.
    log.Clear();
    SceneManager::LoadScene("NavNothingScene");
    StepFrame();
    EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());  // no sources, nothing to say
}

}  // namespace
