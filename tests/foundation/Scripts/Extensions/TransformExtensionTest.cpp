/*
 * Checks the transform helpers in two groups. The searches run on one fixed tree built by the
 * fixture, where lists come back depth first and single results breadth first, so the same name
 * fragment can give a different first hit. The other tests place a few objects by hand and check
 * axis setters, distance filters, look rotations, nearest and furthest picks, and path lengths on
 * a navigation mesh built for the test.
 */
#include "foundation/Scripts/Extensions/TransformExtension.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

using HjExtension::TransformExtension;
using namespace engine;

namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* go : objects) out.push_back(go->name());
    return out;
}

// root
//   a "Enemy"
//     a1 "Enemy" (inactive)
//       deep "Enemy"
//   b
//     b1 "Enemy"
//   a1 (a second, shallower namesake under b's sibling)
class TransformSearches : public testsupport::EngineTest {
protected:
    // Child order follows the order of these calls, and the expected lists depend on it.
    // Deactivating a1 also makes deep inactive in the hierarchy, so the tree has a whole inactive
    // branch.
    TransformSearches() : root(GameObject::Create("root").transform()) {
        Transform& a = Child(root, "a", "Enemy");
        Transform& a1 = Child(a, "a1", "Enemy");
        Child(a1, "deep", "Enemy");
        a1.gameObject().SetActive(false);
        Transform& b = Child(root, "b");
        Child(b, "b1", "Enemy");
        Child(root, "a1_shallow");
    }
    static Transform& Child(Transform& parent, const char* name, const char* tag = "Untagged") {
        auto& go = GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetParent(parent);
        return go.transform();
    }
    Transform& root;
};

TEST_F(TransformSearches, ListSearchesAreDepthFirstPreOrderAndSkipTheRoot) {
    // With the root tagged too, a search that counted it would return five names instead of four.
    root.gameObject().SetTag("Enemy");
    // a1 and deep are found although their branch is inactive.
    EXPECT_EQ(Names(TransformExtension::FindObjectsWithTag(root, "Enemy")),
              (std::vector<std::string>{"a", "a1", "deep", "b1"}));
    EXPECT_EQ(TransformExtension::FindTransformsWithTag(root, "Enemy").size(), 4u);
    EXPECT_EQ(Names(TransformExtension::FindObjectsByName(root, "a1")), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(Names(TransformExtension::FindObjectsByNameContain(root, "a1")),
              (std::vector<std::string>{"a1", "a1_shallow"}));
    // One matching fragment is enough: "deep" finds deep, and "b" finds b and b1.
    EXPECT_EQ(
        Names(TransformExtension::FindObjectsByNameContain(root, std::vector<std::string>{"deep", "b"})),
        (std::vector<std::string>{"deep", "b", "b1"}));
    // The second list excludes. a1, b1 and a1_shallow match the first list but contain "1" and
    // drop out.
    EXPECT_EQ(Names(TransformExtension::FindObjectsByNameContain(root, std::vector<std::string>{"a", "b"},
                                                                 std::vector<std::string>{"1"})),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(TransformExtension::FindObjectsByName(root, "A1").empty());  // case-sensitive
}

TEST_F(TransformSearches, SingleSearchesAreBreadthFirst) {
    // "a1" (depth 2) comes after "a1_shallow" (depth 1) breadth first.
    EXPECT_EQ(TransformExtension::FindObjectByNameContain(root, "a1")->name(), "a1_shallow");
    EXPECT_EQ(TransformExtension::FindObjectByName(root, "deep")->name(), "deep");
    // The root isn't tagged in this test, so a at depth 1 is the first hit.
    EXPECT_EQ(TransformExtension::FindObjectWithTag(root, "Enemy")->name(), "a");
    EXPECT_EQ(TransformExtension::FindObjectByName(root, "missing"), nullptr);
}

TEST_F(TransformSearches, ChildListsAreDirectChildrenInOrder) {
    EXPECT_EQ(TransformExtension::ChildrenList(root).size(), 3u);
    EXPECT_EQ(TransformExtension::ChildsQueue(root).front()->gameObject().name(), "a");
    // Child 1 is b; without it the list closes up and a1_shallow moves to index 1.
    root.GetChild(1).gameObject().SetActive(false);
    const auto active = TransformExtension::ActiveChilds(root);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[1]->gameObject().name(), "a1_shallow");
}

class TransformExtensionTest : public testsupport::EngineTest {
protected:
    Transform& At(const char* name, Vector3 p) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(p);
        return go.transform();
    }
};

TEST_F(TransformExtensionTest, PerAxisSettersReplaceOneAxis) {
    Transform& parent = At("parent", {10.f, 0.f, 0.f});
    Transform& t = At("t", {1.f, 2.f, 3.f});
    // The world position survives the new parent: x stays 1 in the world and becomes -9 locally.
    // The parent's offset of 10 is what lets the checks tell world setters from local ones.
    t.SetParent(parent);
    TransformExtension::SetPositionY(t, 7.f);
    EXPECT_EQ(t.position(), Vector3(1.f, 7.f, 3.f));
    TransformExtension::SetLocalPositionX(t, 0.f);
    EXPECT_EQ(t.position(), Vector3(10.f, 7.f, 3.f));
    TransformExtension::SetLocalScaleZ(t, 2.f);
    EXPECT_EQ(t.localScale(), Vector3(1.f, 1.f, 2.f));
    TransformExtension::SetEulerAngleY(t, 90.f);
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1e-3f);
    // Setting x must keep the 90 already on y. The parent has no rotation, so local and world
    // angles agree here.
    TransformExtension::SetLocalEulerAngleX(t, 30.f);
    EXPECT_NEAR(t.localEulerAngles().x, 30.f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, 90.f, 1e-3f);
    // Clears local position and rotation as well as scale, which puts the object on its parent at
    // (10, 0, 0).
    TransformExtension::ResetLocalSize(t);
    EXPECT_EQ(t.position(), Vector3(10.f, 0.f, 0.f));
    EXPECT_EQ(t.localScale(), Vector3::one);
    EXPECT_EQ(t.localRotation(), Quaternion::identity);
}

TEST_F(TransformExtensionTest, RangeFiltersHaveTheirBounds) {
    Transform& origin = At("o", {});
    Transform& at2 = At("at2", {2.f, 0.f, 0.f});
    Transform& at3 = At("at3", {0.f, 3.f, 0.f});
    Transform& at5 = At("at5", {0.f, 0.f, 5.f});
    EXPECT_TRUE(TransformExtension::IsInRange(origin, at2, 2.f));  // exactly at the range
    EXPECT_FALSE(TransformExtension::IsInRange(origin, at3, 2.f));
    // The null entry has to be skipped, so ToVectors gives 3 points for 4 entries.
    const std::vector<Transform*> all{&at2, &at3, &at5, nullptr};
    // The distances are 2, 3 and 5, and both bounds are exclusive, so only at3 stays. IsInRange
    // differs: it accepts its limit.
    EXPECT_EQ(TransformExtension::InRange(all, Vector3::zero, 2.f, 5.f), std::vector<Transform*>{&at3});
    // at3 lies exactly at the limit of 3 and doesn't count as outside.
    EXPECT_EQ(TransformExtension::OutRange(all, Vector3::zero, 3.f), std::vector<Transform*>{&at5});
    EXPECT_EQ(TransformExtension::ToVectors(all).size(), 3u);
}

TEST_F(TransformExtensionTest, CharacterLookRotationIsYawOnly) {
    Transform& me = At("me", {});
    // The height of 10 has no effect: (5, 0, 5) on the ground gives a yaw of 45.
    const Quaternion look = TransformExtension::GetCharacterLookRotation(me, Vector3(5.f, 10.f, 5.f));
    EXPECT_NEAR(look.eulerAngles().x, 0.f, 1e-3f);
    EXPECT_NEAR(look.eulerAngles().y, 45.f, 1e-3f);
    // A point straight above leaves no horizontal direction. The result is identity, which is also
    // the rotation of me at this point.
    EXPECT_EQ(TransformExtension::GetCharacterLookRotation(me, Vector3(0.f, 10.f, 0.f)),
              Quaternion::identity);
    Transform& target = At("target", {-3.f, 1.f, 0.f});
    TransformExtension::CharacterLook(me, target);
    // A look tilted by the target's height of 1 would give about -0.95 here, outside the
    // tolerance.
    EXPECT_NEAR(me.forward().x, -1.f, 1e-4f);
}

TEST_F(TransformExtensionTest, NearestAndFurthestTakeTheFirstOfEquals) {
    Transform& a = At("a", {1.f, 0.f, 0.f});
    Transform& b = At("b", {-1.f, 0.f, 0.f});
    Transform& c = At("c", {4.f, 0.f, 0.f});
    Transform& d = At("d", {-4.f, 0.f, 0.f});
    // a and b are both 1 away, c and d both 4 away, so the list order decides each tie.
    const std::vector<Transform*> list{&a, &b, &c, &d};
    EXPECT_EQ(TransformExtension::Nearest(list, Vector3::zero), &a);
    EXPECT_EQ(TransformExtension::Furthest(list, Vector3::zero), &c);
    // An empty list gives null, which callers have to expect.
    EXPECT_EQ(TransformExtension::Nearest(std::vector<Transform*>{}, Vector3::zero), nullptr);
    std::vector<Transform*> lazy;
    for (Transform* t : TransformExtension::ToTransforms(list)) lazy.push_back(t);
    EXPECT_EQ(lazy, list);
}

TEST_F(TransformExtensionTest, NavmeshPathLengthGoesAroundWalls) {
    auto& floor = GameObject::Create("floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the path's ends.
    floor.transform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<BoxCollider>().SetSize({30.f, 1.f, 30.f});
    floor.AddComponent<NavMeshSource>();
    auto& wall = GameObject::Create("wall");
    // The wall reaches from z = -8 to 8 on a floor that extends 15 each way, so a path has to pass
    // one of its ends.
    wall.transform().SetPosition({0.f, 1.5f, 0.f});
    wall.AddComponent<BoxCollider>().SetSize({1.f, 3.f, 16.f});
    wall.AddComponent<NavMeshSource>();
    // Has to run after both sources are added and before a path is measured. The assertion stops
    // the test if there is no mesh to search.
    ASSERT_TRUE(NavMesh::BuildNavMesh());
    Transform& me = At("me", {-5.f, 0.f, 0.f});
    // The straight line is 10 long, while a detour by z = 8 takes at least 2 * sqrt(25 + 64),
    // about 18.9. The bound of 16 therefore rules out a path through the wall.
    EXPECT_GT(TransformExtension::TotalNavmeshPathMagnitude(me, {5.f, 0.f, 0.f}), 16.f);
    EXPECT_NEAR(TransformExtension::TotalNavmeshPathMagnitude(me, {-5.f, 0.f, 5.f}), 5.f, 0.1f);
    EXPECT_EQ(TransformExtension::TotalNavmeshPathMagnitude(me, {100.f, 0.f, 100.f}), 0.f);
}

}  // namespace
