/*
 * Checks that physics queries see changes to colliders and transforms without a frame in between,
 * and that only what changed is brought up to date. The first suite casts a ray at a box, applies
 * one change to the box or an object above it, and casts again, comparing the distance. The second
 * counts syncs through PhysicsWorld, where a query triggers the pending work. It also covers a
 * character controller's plain fields and how a collider counts as static or not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::MakeBox;
using physicstest::MakeCharacter;
using physicstest::MakeSphere;

namespace {

// A unit box at z = 5 under Parent under Root, both at the origin, and Other alone at z = 10; rays go
// from the origin along +z.
struct Hierarchy {
    // Members are initialised in this order, before the constructor body links them. They are
    // references because the engine owns the objects.
    GameObject& root = GameObject::Create("Root");
    GameObject& parent = GameObject::Create("Parent");
    BoxCollider& box = MakeBox("Box", {0.f, 0.f, 5.f}, {1.f, 1.f, 1.f});
    GameObject& other = GameObject::Create("Other");
    Hierarchy() {
        // Both parents are still at the origin when linked, so the box's local and world positions
        // are the same, z = 5.
        parent.transform().SetParent(root.transform());
        box.transform().SetParent(parent.transform());
        other.transform().SetPosition({0.f, 0.f, 10.f});
    }
};

// One edit to the hierarchy and the distance the ray must report after it.
struct ChangeCase {
    const char* name;
    std::function<void(Hierarchy&)> change;
    float distance;  // along +z to the first hit; < 0: nothing is hit
};

// Lets GoogleTest print the case by name; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ColliderSyncChanges : public testsupport::EngineTest, public testing::WithParamInterface<ChangeCase> {};

// The first ray makes sure the box has been synced in its old place, so a missed change would show
// up as the old distance of 4.5.
TEST_P(ColliderSyncChanges, TheNextQuerySeesTheChange) {
    Hierarchy h;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit));  // synced before the change
    ASSERT_NEAR(hit.distance, 4.5f, 1e-3f);
    GetParam().change(h);
    const bool hitSomething = Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, hit, 100.f);
    if (GetParam().distance < 0.f) {
        EXPECT_FALSE(hitSomething);
    } else {
        ASSERT_TRUE(hitSomething);
        EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
    }
}

// Distances are to the front face, the box's centre minus half its depth. Both reparenting rows
// pass false to keep local values, so the box lands at 10 + 5 and is hit at 14.5. Other has no
// collider and cannot be hit itself. Turning the root by 90 degrees swings the box off the ray.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderSyncChanges,
    testing::Values(
        ChangeCase{"OwnPosition",
                   [](Hierarchy& h) {
                       h.box.transform().SetLocalPosition({0.f, 0.f, 8.f});
                   },
                   7.5f},
        ChangeCase{"ParentMoved",
                   [](Hierarchy& h) {
                       // The box keeps its local offset: 3 + 5 - 0.5 = 7.5.
                       h.parent.transform().SetPosition({0.f, 0.f, 3.f});
                   },
                   7.5f},
        ChangeCase{"RootMoved",
                   [](Hierarchy& h) {
                       h.root.transform().Translate({0.f, 0.f, 2.f});
                   },
                   6.5f},
        ChangeCase{"RootTurned", [](Hierarchy& h) { h.root.transform().Rotate(0.f, 90.f, 0.f); }, -1.f},
        ChangeCase{"RootScaled",
                   [](Hierarchy& h) {
                       // Scaling the root doubles both offset and size: 10 - 1 = 9.
                       h.root.transform().SetLocalScale({2.f, 2.f, 2.f});
                   },
                   9.f},
        ChangeCase{"ReparentedKeepingLocalValues",
                   [](Hierarchy& h) { h.box.transform().SetParent(&h.other.transform(), false); }, 14.5f},
        ChangeCase{"ParentReparented",
                   [](Hierarchy& h) { h.parent.transform().SetParent(&h.other.transform(), false); }, 14.5f},
        ChangeCase{"MovedWhileInactive",
                   [](Hierarchy& h) {
                       h.parent.SetActive(false);
                       // Moved while the object is out of the simulation. Turning it on again must
                       // pick up the new place: 1 + 5 - 0.5 = 5.5.
                       h.parent.transform().SetPosition({0.f, 0.f, 1.f});
                       h.parent.SetActive(true);
                   },
                   5.5f},
        ChangeCase{"MovedWhileDisabled",
                   [](Hierarchy& h) {
                       h.box.SetEnabled(false);
                       h.box.transform().SetPosition({0.f, 0.f, 9.f});
                       h.box.SetEnabled(true);
                   },
                   8.5f},
        ChangeCase{"Resized",
                   [](Hierarchy& h) {
                       // The depth grows about the centre, so the face comes 1 m nearer: 5 - 1.5 =
                       // 3.5.
                       h.box.SetSize({1.f, 1.f, 3.f});
                   },
                   3.5f},
        ChangeCase{"Recentred",
                   [](Hierarchy& h) {
                       // The centre is an offset from the transform, so the shape moves though the
                       // object does not: 5 + 2 - 0.5 = 6.5.
                       h.box.SetCenter({0.f, 0.f, 2.f});
                   },
                   6.5f}),
    [](const testing::TestParamInfo<ChangeCase>& c) { return std::string(c.param.name); });

class ColliderSync : public testsupport::EngineTest {
protected:
    PhysicsWorld& world() { return runtime().Service<PhysicsWorld>(); }
    // Runs a query for its side effect, which is to sync whatever is pending, and returns the
    // running total of syncs. The sphere sits at y = 50, far from the scene, and its result does
    // not matter.
    size_t SyncsAfterQuery() {
        Physics::CheckSphere({0.f, 50.f, 0.f}, 0.1f);
        return world().SyncCount();
    }
};

TEST_F(ColliderSync, OnlyChangedCollidersAreSyncedAgain) {
    for (int i = 0; i < 20; ++i) MakeBox("Crate", {static_cast<float>(i) * 2.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    auto& lone = MakeSphere("Lone", {0.f, 0.f, 10.f}, 0.5f);
    auto& parent = GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i) {
        MakeBox("Child", {static_cast<float>(i), 0.f, 20.f}, {0.5f, 0.5f, 0.5f})
            .transform()
            .SetParent(parent.transform());
    }
    const size_t synced = SyncsAfterQuery();
    // 20 crates, the sphere and 3 children. The children were also reparented after creation,
    // which must not cost a second sync.
    EXPECT_EQ(synced, 24u);  // each new collider once, however often it was set up
    // With nothing changed, another query must add nothing.
    EXPECT_EQ(SyncsAfterQuery(), synced);

    lone.transform().SetPosition({1.f, 0.f, 10.f});
    lone.transform().SetPosition({2.f, 0.f, 10.f});  // marked twice, synced once
    EXPECT_EQ(SyncsAfterQuery(), synced + 1);

    parent.transform().SetRotation(Quaternion::Euler(0.f, 45.f, 0.f));
    // One more for the sphere earlier and three for the children, which turn with their parent.
    EXPECT_EQ(SyncsAfterQuery(), synced + 4);

    lone.gameObject().SetLayer(5);  // read at query time, nothing to sync
    lone.isTrigger = true;
    EXPECT_EQ(SyncsAfterQuery(), synced + 4);
    // The mask admits only layer 5, so this hit proves the new layer is used. Together with the
    // miss below it also proves that the trigger flag is read.
    EXPECT_TRUE(Physics::CheckSphere({2.f, 0.f, 10.f}, 0.1f, 1 << 5, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::CheckSphere({2.f, 0.f, 10.f}, 0.1f, 1 << 5, QueryTriggerInteraction::Ignore));
}

TEST_F(ColliderSync, ACharacterControllersFieldsAreSeenWithoutAMove) {
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, Vector3::down, hit));
    // The capsule is 2 m tall with its feet at 0, so a ray from y = 10 meets its top after 8.
    EXPECT_NEAR(hit.distance, 8.f, 1e-3f);
    // A plain field with no setter to announce the change, so the query has to notice the new
    // value itself.
    cc.height = 4.f;  // centre stays at 1: the top rises to 3
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, Vector3::down, hit));
    EXPECT_NEAR(hit.distance, 7.f, 1e-3f);
}

TEST_F(ColliderSync, StaticIsDecidedOnTheColliderAndFollowsRigidbodiesAbove) {
    auto& box = MakeBox("Box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    auto& body = GameObject::Create("Body");
    EXPECT_TRUE(box.isStatic());
    // A character controller is not static even with no rigidbody on or above it.
    EXPECT_FALSE(MakeCharacter({5.f, 0.f, 0.f}).isStatic());

    box.transform().SetParent(body.transform());
    auto& rigidbody = body.AddComponent<Rigidbody>();
    EXPECT_FALSE(box.isStatic());  // a body added above
    box.transform().SetParent(nullptr);
    EXPECT_TRUE(box.isStatic());  // moved out from under it
    box.transform().SetParent(body.transform());
    EXPECT_FALSE(box.isStatic());  // moved back under it
    Destroy(rigidbody);
    // Destroy takes effect when the frame is stepped, so the box is checked only afterwards.
    StepFrame();
    EXPECT_TRUE(box.isStatic());  // the body is gone
}

}  // namespace
