/*
 * Checks the ray, cast, overlap and check queries of Physics against small scenes of colliders.
 * Most tests share a fixture with a solid wall behind a trigger slab, so layer masks and trigger
 * options decide which of the two is found. A table runs the same filters through each kind of
 * cast and an overlap. Casts order hits by distance while overlaps list colliders in creation
 * order, and the expectations rely on that difference. Further tests cover moved, scaled and
 * removed colliders, meshes, invalid numbers and contact depths.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::MakeBox;
using physicstest::MakeSphere;

namespace {

constexpr int kWallLayer = 8;
constexpr int kTriggerLayer = 9;

// A solid wall at z = 5 (layer 8) behind a trigger slab at z = 2 (layer 9), both across the +z axis.
class PhysicsQueries : public testsupport::EngineTest {
protected:
    // The wall is created first although it is farther away, so creation order and distance order
    // differ and a test can tell which one a query uses.
    PhysicsQueries()
        : wall(MakeBox("Wall", {0.f, 0.f, 5.f}, {4.f, 4.f, 1.f}, kWallLayer)),
          trigger(MakeBox("Zone", {0.f, 0.f, 2.f}, {4.f, 4.f, 1.f}, kTriggerLayer, true)) {}
    // The option is global and would outlast the test, so it is put back to true whatever a case
    // set.
    ~PhysicsQueries() override { Physics::SetQueriesHitTriggers(true); }

    BoxCollider& wall;
    BoxCollider& trigger;
};

TEST_F(PhysicsQueries, RaycastReportsTheNearestHit) {
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 4.5: it is measured in world units and
    // not in multiples of the vector given.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, hit, 100.f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.get(), &wall);
    EXPECT_EQ(hit.transform.get(), &wall.transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 4.f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));        // falls short
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, hit));  // no direction
}

// Which collider each query reaches first under a layer mask and a trigger option.
struct FilterCase {
    const char* label;
    // One bit per layer; a collider is considered only if the bit of its layer is set.
    int mask;
    QueryTriggerInteraction query;
    // Matters only when the query option is UseGlobal.
    bool globalHitsTriggers;
    const char* expected;  // name of the first collider, or "" for none
};

class PhysicsQueryFilters : public PhysicsQueries, public testing::WithParamInterface<FilterCase> {
protected:
    // Takes the hit by reference on purpose. Callers pass the query itself as the second argument,
    // and a copy of the hit could be made before that query fills it.
    static std::string NameOf(const RaycastHit& hit, bool didHit) {
        return didHit ? hit.collider->name() : "";
    }
    static std::string FirstOf(const std::vector<Collider*>& colliders) {
        return colliders.empty() ? "" : colliders.front()->name();
    }
};

TEST_P(PhysicsQueryFilters, EveryQueryHonoursMaskAndTriggerOption) {
    const FilterCase& c = GetParam();
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    // Starts at z = -1 so that the swept shapes are clear of the slab, whose near face is at 1.5.
    // A shape cast skips whatever it starts inside.
    const Vector3 origin(0.f, 0.f, -1.f), forward(0.f, 0.f, 1.f);
    RaycastHit hit;
    EXPECT_EQ(NameOf(hit, Physics::Raycast(origin, forward, hit, 50.f, c.mask, c.query)), c.expected)
        << "ray";
    EXPECT_EQ(NameOf(hit, Physics::SphereCast(origin, 0.5f, forward, hit, 50.f, c.mask, c.query)), c.expected)
        << "sphere";
    EXPECT_EQ(NameOf(hit, Physics::CapsuleCast({0.f, -0.5f, -1.f}, {0.f, 0.5f, -1.f}, 0.3f, forward, hit,
                                               50.f, c.mask, c.query)),
              c.expected)
        << "capsule";
    EXPECT_EQ(NameOf(hit, Physics::BoxCast(origin, {0.3f, 0.3f, 0.3f}, forward, hit, Quaternion::identity,
                                           50.f, c.mask, c.query)),
              c.expected)
        << "box";
    const auto all = Physics::RaycastAll(origin, forward, 50.f, c.mask, c.query);
    EXPECT_EQ(all.empty() ? "" : all.front().collider->name(), c.expected) << "ray all";
    // An overlap reaching both slabs lists them in creation order: the wall first whenever it is admitted.
    const auto overlapped = Physics::OverlapSphere({0.f, 0.f, 3.5f}, 2.f, c.mask, c.query);
    // Shifting binds tighter than &, so this moves the wall's layer bit down to bit 0 and tests
    // it.
    const bool wallAdmitted = (c.mask >> kWallLayer & 1) != 0;
    // For all layers with triggers, the casts meet Zone first but the overlap lists Wall first.
    // Without the wall, both give the same answer.
    EXPECT_EQ(FirstOf(overlapped), wallAdmitted ? "Wall" : c.expected) << "overlap";
}

// The first two rows set the global option to the opposite of the explicit one, which proves that
// the explicit choice wins. The two UseGlobal rows differ only in the global value.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsQueryFilters,
    testing::Values(
        FilterCase{"all layers, collide", Physics::AllLayers, QueryTriggerInteraction::Collide, false,
                   "Zone"},
        FilterCase{"all layers, ignore", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Wall"},
        FilterCase{"global on", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Zone"},
        FilterCase{"global off", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "Wall"},
        FilterCase{"wall layer only", 1 << kWallLayer, QueryTriggerInteraction::Collide, true, "Wall"},
        FilterCase{"trigger layer only, ignore", 1 << kTriggerLayer, QueryTriggerInteraction::Ignore, true,
                   ""},
        FilterCase{"no layers", 0, QueryTriggerInteraction::Collide, true, ""}),
    [](const testing::TestParamInfo<FilterCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in test names, so "no layers"
        // becomes "no_layers".
        std::string name = param.param.label;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(PhysicsQueries, RaycastAllListsEachColliderOnceNearestFirst) {
    // The colliders were created as Wall, Zone, Far, but the hits must come back as Zone, Wall,
    // Far.
    MakeBox("Far", {0.f, 0.f, 9.f}, {4.f, 4.f, 1.f});
    const auto hits = Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 50.f, Physics::AllLayers,
                                          QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Zone");
    EXPECT_EQ(hits[1].collider->name(), "Wall");
    EXPECT_EQ(hits[2].collider->name(), "Far");
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
}

TEST_F(PhysicsQueries, QueriesSeeTransformsMovedEarlierInTheFrame) {
    // No frame is stepped between the edit and the query; the query has to pick up the new
    // position itself.
    wall.transform().SetPosition({0.f, 0.f, 20.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // Growing the depth to 3 brings the face to 20 - 1.5 = 18.5.
    wall.SetSize({4.f, 4.f, 3.f});  // shape edits count too
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 18.5f, 1e-3f);
}

TEST_F(PhysicsQueries, DisabledInactiveAndDestroyedCollidersAreGone) {
    // Ignores triggers, so only the wall can block this ray and the slab in front of it has no
    // say.
    const auto blocked = [] {
        return Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 100.f, Physics::AllLayers,
                                QueryTriggerInteraction::Ignore);
    };
    ASSERT_TRUE(blocked());
    wall.SetEnabled(false);
    EXPECT_FALSE(blocked());
    wall.SetEnabled(true);
    EXPECT_TRUE(blocked());
    wall.gameObject().SetActive(false);
    EXPECT_FALSE(blocked());
    // Switched back on, so that the last check depends on the destruction alone.
    wall.gameObject().SetActive(true);
    Destroy(wall.gameObject());
    // Destruction is carried out when the frame is stepped. The wall reference must not be used
    // from here on.
    StepFrame();
    EXPECT_FALSE(blocked());
    // Only the trigger slab's collider is left.
    EXPECT_EQ(runtime().Service<PhysicsWorld>().ColliderCount(), 1u);
}

TEST_F(PhysicsQueries, OverlapsListEveryColliderOnceInCreationOrder) {
    auto& late = MakeSphere("Late", {0.f, 0.f, 3.5f}, 0.5f);
    auto& compound = MakeBox("Compound", {1.f, 0.f, 3.5f}, {0.5f, 0.5f, 0.5f});
    compound.gameObject().AddComponent<SphereCollider>().SetRadius(0.4f);  // a second collider, same object
    const auto overlapped =
        Physics::OverlapSphere({0.f, 0.f, 3.5f}, 2.f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    // The sphere spans z = 1.5 to 5.5 and so reaches both slabs. The compound object is listed
    // twice because results are per collider and not per object.
    ASSERT_EQ(overlapped.size(), 5u);
    EXPECT_EQ(overlapped[0], &wall);
    EXPECT_EQ(overlapped[1], &trigger);
    EXPECT_EQ(overlapped[2], &late);
    EXPECT_EQ(overlapped[3], &compound);
    // No reference to the second collider was kept, so it is recognised by its object.
    EXPECT_EQ(overlapped[4]->gameObject().name(), "Compound");
    // The small box reaches at most 0.2 from its centre, while the compound's nearest collider
    // starts at x = 0.6, so only the sphere is touched.
    EXPECT_EQ(Physics::OverlapBox({0.f, 0.f, 3.5f}, {0.2f, 0.2f, 0.2f}, Quaternion::identity,
                                  Physics::AllLayers, QueryTriggerInteraction::Collide),
              std::vector<Collider*>{&late});
}

TEST_F(PhysicsQueries, ChecksAndCapsuleOverlapsTouchOnlyWhatTheyReach) {
    // Reaches z = -2 at most, far from the slab's face at 1.5.
    EXPECT_FALSE(Physics::CheckSphere({0.f, 0.f, -3.f}, 1.f));
    // The wall's face is exactly 1 m from z = 3.5, so radius 1.1 touches it and 0.9, below, does
    // not. The slab is as near but is ignored as a trigger.
    EXPECT_TRUE(
        Physics::CheckSphere({0.f, 0.f, 3.5f}, 1.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(
        Physics::CheckSphere({0.f, 0.f, 3.5f}, 0.9f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // The capsule's rounded end reaches 1 + 0.6 = 1.6, just into the slab's face at 1.5. The same
    // capsule finds nothing once triggers are ignored.
    EXPECT_TRUE(Physics::CheckCapsule({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f}, 0.6f, Physics::AllLayers,
                                      QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::CheckCapsule({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f}, 0.6f, Physics::AllLayers,
                                       QueryTriggerInteraction::Ignore));
    EXPECT_EQ(Physics::OverlapCapsule({0.f, 0.f, 0.f}, {0.f, 0.f, 6.f}, 0.5f, Physics::AllLayers,
                                      QueryTriggerInteraction::Collide)
                  .size(),
              2u);
}

TEST_F(PhysicsQueries, ShapeCastsSkipWhatTheyStartInside) {
    RaycastHit hit;
    // Starting inside the trigger slab: the cast reports the wall behind it, not the slab.
    ASSERT_TRUE(Physics::SphereCast({0.f, 0.f, 2.f}, 0.2f, {0.f, 0.f, 1.f}, hit, 50.f, Physics::AllLayers,
                                    QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.get(), &wall);
    // The distance is how far the centre travels: 4.5 - 2 - 0.2 = 2.3. The hit point, by contrast,
    // lies on the wall's surface.
    EXPECT_NEAR(hit.distance, 2.3f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-2f);
}

TEST_F(PhysicsQueries, TurnedAndScaledShapesAndMeshesAreHitWhereTheyAre) {
    auto& turned =
        MakeBox("Turned", {10.f, 0.f, 0.f}, {1.f, 1.f, 4.f}, 0, false, Quaternion::Euler(0.f, 90.f, 0.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, hit));
    EXPECT_EQ(hit.collider.get(), &turned);
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);  // 4 m long along z, turned onto x

    auto& capsuleObject = GameObject::Create("Pillar");
    capsuleObject.transform().SetPosition({-10.f, 0.f, 0.f});
    // Scaled in x and z only, which widens the capsule without changing its height.
    capsuleObject.transform().SetLocalScale({2.f, 1.f, 2.f});
    capsuleObject.AddComponent<CapsuleCollider>().SetRadius(0.5f);  // radius 1 once scaled
    ASSERT_TRUE(Physics::Raycast({-5.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, hit));
    // The pillar's side is at -10 + 1 = -9, 4 m from the ray's start at -5.
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);

    auto& ramp = GameObject::Create("Ramp");
    ramp.transform().SetPosition({0.f, -10.f, 0.f});
    // A flat square of two triangles. The order of the indices makes both face up, which is the
    // side the ray comes from.
    ASSERT_TRUE(ramp.AddComponent<MeshCollider>().SetMesh(
        {{-1.f, 0.f, -1.f}, {-1.f, 0.f, 1.f}, {1.f, 0.f, -1.f}, {1.f, 0.f, 1.f}}, {0, 1, 2, 2, 1, 3}));
    ASSERT_TRUE(Physics::Raycast({0.f, -5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
    EXPECT_EQ(hit.collider->name(), "Ramp");
    EXPECT_NEAR(hit.distance, 5.f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
}

TEST_F(PhysicsQueries, BadMeshesAreRefusedAndKeepThePreviousMesh) {
    testsupport::LogCapture log;
    auto& mesh = GameObject::Create("Mesh").AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh.SetMesh({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}}, {0, 1, 2}));
    // The indices 1 and 2 point past the single vertex.
    EXPECT_FALSE(mesh.SetMesh({{0.f, 0.f, 0.f}}, {0, 1, 2}));
    // Two indices do not make up a whole triangle.
    EXPECT_FALSE(mesh.SetMesh({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, {0, 1}));
    // Still the three indices of the first mesh; a refused call leaves the old data in place.
    EXPECT_EQ(mesh.triangles().size(), 3u);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace

namespace {

TEST_F(PhysicsQueries, InputsThatAreNotNumbersHitNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One component that is not a number is enough to make the whole vector invalid.
    const Vector3 bad(nan, 0.f, 0.f), forward(0.f, 0.f, 1.f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(bad, forward, hit));
    // An infinite direction cannot be normalised, so it is refused, unlike an infinite distance.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, inf}, hit));
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, forward, hit, nan));
    // A negative length is refused rather than cast backwards.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, forward, hit, -1.f));
    EXPECT_FALSE(Physics::SphereCast({0.f, 0.f, 0.f}, nan, forward, hit));
    EXPECT_FALSE(Physics::SphereCast({0.f, 0.f, 0.f}, -1.f, forward, hit));
    EXPECT_FALSE(Physics::CapsuleCast({0.f, 0.f, 0.f}, bad, 0.5f, forward, hit));
    // Here the invalid vector is the size of the box and not its position.
    EXPECT_FALSE(Physics::BoxCast({0.f, 0.f, 0.f}, bad, forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(bad, 1.f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0.f, 0.f, 5.f}, nan).empty());
    EXPECT_TRUE(Physics::OverlapBox({0.f, 0.f, 5.f}, bad).empty());
    EXPECT_TRUE(Physics::OverlapCapsule(bad, {0.f, 0.f, 5.f}, 1.f).empty());
    // Infinite distances are fine: the cast just goes far.
    EXPECT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, forward, hit, inf, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
}

}  // namespace

namespace {

// Starts without the wall and slab of the other fixture, so a test holds only the colliders it
// creates.
class PhysicsScene : public testsupport::EngineTest {};

TEST_F(PhysicsScene, ARayStartingInsideAColliderDoesNotHitIt) {
    MakeSphere("Self", {0.f, 0.f, 0.f}, 1.f);
    MakeBox("Box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    MakeBox("Ahead", {0.f, 0.f, 5.f}, {1.f, 1.f, 1.f});
    RaycastHit hit;
    // The origin lies inside both Self and Box, so the first thing the ray may report is the box
    // ahead.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit));
    EXPECT_EQ(hit.collider->name(), "Ahead");
}

TEST_F(PhysicsScene, ChildCollidersFollowTheirParent) {
    auto& parent = GameObject::Create("Parent");
    auto& child = MakeBox("Child", {0.f, 0.f, 5.f}, {1.f, 1.f, 1.f});
    child.transform().SetParent(parent.transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The child keeps its offset of 5 from the parent: 3 + 5 - 0.5 = 7.5.
    parent.transform().SetPosition({0.f, 0.f, 3.f});
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    parent.transform().SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));  // the child swings to +x
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f));
    // The child has swung about the parent at z = 3 and now sits at (5, 0, 3), so the ray starts
    // from the parent to meet it.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 3.f}, {1.f, 0.f, 0.f}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

// Contacts of a character's capsule (radius 0.5, 2 m, centre at `at`) with one other collider, for pairs
// just into and just clear of each other: a shallow overlap is listed with its depth, a near miss is not.
TEST_F(PhysicsScene, ContactsListShallowOverlapsAndNoNearMisses) {
    struct Case {
        const char* what;
        int other;  // 0 box 2 m wide at the origin, 1 sphere of radius 1, 2 upright capsule of radius 0.5
        Vector3 at;
        float depth;  // < 0: no contact
    };
    // Contact begins at the sum of the half-widths: 1 + 0.5 for the box and the sphere, 0.5 + 0.5
    // for the capsule. A centre at 1.49 is therefore 0.01 deep. In the edge case the centre is
    // 0.36 past the box on both axes, so its distance to the edge is about 0.509, just over the
    // radius, although the square outlines overlap.
    const Case cases[] = {
        {"into a box face", 0, {1.49f, 0.f, 0.f}, 0.01f},
        {"clear of a box face", 0, {1.51f, 0.f, 0.f}, -1.f},
        {"clear of a box's rounded edge", 0, {1.36f, 0.f, 1.36f}, -1.f},
        {"into a sphere", 1, {1.48f, 0.f, 0.f}, 0.02f},
        {"clear of a sphere", 1, {1.52f, 0.f, 0.f}, -1.f},
        {"into a capsule", 2, {0.99f, 0.f, 0.f}, 0.01f},
        {"clear of a capsule", 2, {1.01f, 0.f, 0.f}, -1.f},
    };
    auto& world = Runtime::Current().Service<PhysicsWorld>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider* other = nullptr;
        if (c.other == 0) {
            other = &MakeBox("Other", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
        } else if (c.other == 1) {
            other = &MakeSphere("Other", {0.f, 0.f, 0.f}, 1.f);
        } else {
            auto& capsule = GameObject::Create("Other").AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            capsule.SetHeight(2.f);
            other = &capsule;
        }
        // The case gives the centre of the capsule but the helper takes the feet, which are 1 m
        // lower.
        auto& character = physicstest::MakeCharacter(c.at - Vector3(0.f, 1.f, 0.f));
        // Contacts is asked of the world directly here, so the colliders just created are synced
        // first.
        world.SyncTransforms();
        const auto contacts = world.Contacts(character, {});
        if (c.depth < 0.f) {
            EXPECT_TRUE(contacts.empty());
        } else {
            // Checked before indexing; a missing contact ends the test instead of reading past the
            // end.
            ASSERT_EQ(contacts.size(), 1u);
            EXPECT_EQ(contacts[0].other, other);
            EXPECT_NEAR(contacts[0].depth, c.depth, 2e-3f);
        }
        // Removed at once and not at the end of a frame, since none is stepped here. Leftovers at
        // the origin would appear as extra contacts in the next case.
        DestroyImmediate(other->gameObject());
        DestroyImmediate(character.gameObject());
    }
}

}  // namespace
