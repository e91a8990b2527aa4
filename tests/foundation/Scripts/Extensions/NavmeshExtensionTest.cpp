/*
 * Builds a small walkable scene and checks point sampling, path search, nearest and furthest
 * choice by walking distance, and straight moves that stop at obstacles. The fixture places a
 * floor and a wall and then bakes the mesh, so each test starts from the same geometry. Failure
 * takes different forms: an infinite position from sampling, an empty path, a length of 0, a null
 * pointer or the zero vector.
 */
#include "foundation/Scripts/Extensions/NavmeshExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

using HjExtension::NavmeshExtension;
using namespace engine;

namespace {

// Carries no behaviour; it gives the nearest search a component with a position to return.
class Marker : public Component {};

// A 30 x 30 floor (top at y = 0) and a wall across x = 0 from z = -8 to 8.
class NavmeshExtensionTest : public testsupport::EngineTest {
protected:
    NavmeshExtensionTest() {
        // Positions are box centres. The floor's centre at y = -0.5 with height 1 puts its top at
        // 0; the wall's centre at 1.5 with height 3 stands it on that top, filling x from -0.5 to
        // 0.5.
        Box("Floor", {0.f, -0.5f, 0.f}, {30.f, 1.f, 30.f});
        Box("Wall", {0.f, 1.5f, 0.f}, {1.f, 3.f, 16.f});
        // Both boxes must exist before the bake, as the mesh is built from the sources present at
        // that moment.
        NavMesh::BuildNavMesh();
    }
    static void Box(const char* name, Vector3 at, Vector3 size) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>().SetSize(size);
        go.AddComponent<NavMeshSource>();
    }
    static Marker* MarkerAt(Vector3 at) {
        auto& go = GameObject::Create("m");
        // Markers get neither a collider nor a mesh source and are made after the bake, so they do
        // not alter the walkable area.
        go.transform().SetPosition(at);
        return &go.AddComponent<Marker>();
    }
};

TEST_F(NavmeshExtensionTest, SamplingReportsInfinityOnFailure) {
    // The floor lies 1 below the point, within the search radius of 2, so the sample drops to
    // about y = 0.
    EXPECT_NEAR(NavmeshExtension::SamplePosition({-5.f, 1.f, 3.f}, 2.f).y, 0.f, 0.2f);
    // The floor ends at x = 15, far outside the radius. Callers have to test for infinity before
    // using the result.
    EXPECT_TRUE(std::isinf(NavmeshExtension::SamplePosition({100.f, 0.f, 0.f}, 2.f).x));
}

TEST_F(NavmeshExtensionTest, PathsAndTheirLengths) {
    EXPECT_TRUE(NavmeshExtension::HasPath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}));
    EXPECT_FALSE(NavmeshExtension::HasPath({-5.f, 0.f, 0.f}, {100.f, 0.f, 0.f}));
    // Going round the wall needs at least one corner between start and end, hence three points or
    // more.
    EXPECT_GE(NavmeshExtension::GetPath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, 2.f).size(), 3u);
    // The straight distance is 10, but the detour passes a wall end at |z| = 8. Each slanted leg
    // is about 9.2 long, so a result above 16 shows that the path was not measured through the
    // wall.
    EXPECT_GT(NavmeshExtension::TotalNavmeshPathMagnitude({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, 2.f), 16.f);
    // A point far off the mesh has no path and a length of 0.
    EXPECT_TRUE(NavmeshExtension::GetPath({-5.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, 2.f).empty());
    EXPECT_EQ(NavmeshExtension::TotalNavmeshPathMagnitude({-5.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, 2.f), 0.f);
}

TEST_F(NavmeshExtensionTest, NearestAndFurthestByPathLength) {
    // (5, 0, 0) is close in a straight line but far around the wall; (-5, 0, 8) is nearer by path.
    Marker* behindWall = MarkerAt({5.f, 0.f, 0.f});
    Marker* sameSide = MarkerAt({-5.f, 0.f, 8.f});
    Marker* offMesh = MarkerAt({100.f, 0.f, 0.f});
    const Vector3 from(-5.f, 0.f, 0.f);
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(std::vector<Marker*>{behindWall, sameSide}, from, 2.f),
              sameSide);
    // A length of 0 beats the 8 units to sameSide, so an unreachable candidate wins. Callers that
    // want a reachable target must leave such candidates out beforehand.
    EXPECT_EQ(
        NavmeshExtension::GetNearestInNav(std::vector<Marker*>{behindWall, sameSide, offMesh}, from, 2.f),
        offMesh);  // unreachable measures 0
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(std::vector<Marker*>{}, from, 2.f), nullptr);
    const Vector3 furthest =
        NavmeshExtension::GetFurthestInNav({{-5.f, 0.f, 8.f}, {5.f, 0.f, 0.f}}, from, 2.f);
    // The detour of more than 16 beats 8. The comparison is exact because the candidate itself is
    // returned, not a sampled point near it.
    EXPECT_EQ(furthest, Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({}, from, 2.f), Vector3::zero);
}

TEST_F(NavmeshExtensionTest, MovablePointsStopAtWallsAndMeshEdges) {
    const Vector3 blocked = NavmeshExtension::GetMovablePoint({-5.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, 10.f);
    // The wall's face is at x = -0.5; taking off a radius of 0.5 gives -1.
    EXPECT_NEAR(blocked.x, -1.f, 0.3f);  // the wall's face less the agent radius
    const Vector3 open = NavmeshExtension::GetMovablePoint({-5.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 5.f);
    EXPECT_NEAR(open.z, 5.f, 0.1f);
    const Vector3 edge = NavmeshExtension::GetMovablePoint({-5.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 100.f);
    // The floor reaches z = 15, and the same 0.5 margin leaves 14.5.
    EXPECT_NEAR(edge.z, 14.5f, 0.3f);  // the floor ends
    EXPECT_EQ(NavmeshExtension::GetMovablePoints({-5.f, 0.f, 0.f}, 2.f, 4, 3.f).size(), 9u);
    const auto points = NavmeshExtension::GetMovablePoints({-5.f, 0.f, 0.f}, 2.f);
    ASSERT_EQ(points.size(), 41u);
    EXPECT_NEAR(points[0].z, 15.f - 0.5f, 0.3f);  // forward by the default range of 15, to the floor's edge
}

}  // namespace
