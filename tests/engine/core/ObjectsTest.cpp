/*
 * Covers the basic behaviour of objects and components: handles that turn null, instance ids,
 * component lookup on and around an object, and what parenting does to order, activity and world
 * pose. Tests create their own small hierarchy and check it through the public calls. Most results
 * can be read at once, but a destroyed object is gone only after StepFrame.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Marker : public Component {};
class SpecialMarker : public Marker {};
// Stands outside the Component classes, so finding it means matching a component by its second
// base.
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedMarker : public Marker, public Tagged {};
using Objects = testsupport::EngineTest;
}  // namespace

TEST_F(Objects, HandleReadsNullAfterDestroy) {
    GameObject& go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    // Handles to the transform and to a component are taken too, since destroying the object must
    // clear those along with its own.
    Ref<Transform> t(go.transform());
    Ref<Marker> m(go.AddComponent<Marker>());
    Destroy(go);
    StepFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(t);
    EXPECT_FALSE(m);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Objects, InstanceIdsAreDistinctAndStable) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    const int id = a.GetInstanceID();
    StepFrame();
    EXPECT_EQ(a.GetInstanceID(), id);
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
}

TEST_F(Objects, ComponentLookupOnSelfChildrenAndParents) {
    GameObject& root = GameObject::Create("root");
    GameObject& mid = GameObject::Create("mid");
    GameObject& leaf = GameObject::Create("leaf");
    mid.transform().SetParent(root.transform());
    leaf.transform().SetParent(mid.transform());
    auto& special = leaf.AddComponent<SpecialMarker>();
    auto& plain = mid.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    // The search goes down from the root and meets mid before leaf, so plain is found although
    // special was added first.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &plain);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // The upward search starts at the object itself, so the leaf's own component wins over mid's.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &special);
    EXPECT_EQ(leaf.GetComponentInParent<SpecialMarker>(), &special);
    EXPECT_EQ(mid.GetComponentInChildren<SpecialMarker>(), &special);

    // Hides leaf as well, which lies below it, so both markers drop out unless inactive ones are
    // asked for.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &plain);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

// Lookups remember, per concrete type, whether it is the type asked for; asking again, or for a base
// class or a second interface, must give what the first ask gave.
TEST_F(Objects, LookupsByTypeGiveTheSameAnswerEveryTime) {
    GameObject& go = GameObject::Create("a");
    auto& plain = go.AddComponent<Marker>();
    auto& special = go.AddComponent<SpecialMarker>();
    auto& tagged = go.AddComponent<TaggedMarker>();
    // The second round repeats the same asks once answers may have been remembered; the streamed
    // number tells which round failed.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(go.GetComponents<Marker>(), (std::vector<Marker*>{&plain, &special, &tagged})) << ask;
        EXPECT_EQ(go.GetComponents<SpecialMarker>(), std::vector<SpecialMarker*>{&special}) << ask;
        // The cast shifts the pointer to the Tagged part of the object, which is the address the
        // lookup must return.
        EXPECT_EQ(go.GetComponent<Tagged>(), static_cast<Tagged*>(&tagged)) << ask;
        // Every component matches Component, and the transform is the first of them on the object.
        EXPECT_EQ(go.GetComponent<Component>(), &go.transform()) << ask;
        // A fresh object without markers must give null even though the same type has just been
        // found on another object.
        EXPECT_EQ(GameObject::Create("b").GetComponent<Marker>(), nullptr) << ask;
    }
}

TEST_F(Objects, ChildrenInHierarchyOrderAndSiblingIndex) {
    GameObject& root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n).transform().SetParent(root.transform());
    Transform& t = root.transform();
    ASSERT_EQ(t.childCount(), 3);
    // Moves "c" from the end to the front: a, b, c becomes c, a, b, which leaves "b" at index 2.
    t.GetChild(2).SetSiblingIndex(0);
    EXPECT_EQ(t.GetChild(0).name(), "c");
    EXPECT_EQ(t.GetChild(1).name(), "a");
    EXPECT_EQ(t.Find("b")->GetSiblingIndex(), 2);
    EXPECT_EQ(t.Find("nothing"), nullptr);
}

TEST_F(Objects, FindByNameTagAndType) {
    GameObject& a = GameObject::Create("Player");
    a.SetTag("Player");
    a.AddComponent<Marker>();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);

    EXPECT_EQ(GameObject::Find("Player"), &a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
    // Type lookup leaves out the hidden object's marker by default; passing true brings the count
    // to 2.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(), nullptr);
}

TEST_F(Objects, ActiveInHierarchyFollowsParents) {
    GameObject& p = GameObject::Create("p");
    GameObject& c = GameObject::Create("c");
    c.transform().SetParent(p.transform());
    p.SetActive(false);
    // The child's own flag is untouched by its parent, which is why detaching it below makes it
    // active again without another SetActive.
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    c.transform().SetParent(nullptr);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST_F(Objects, ReparentingKeepsOrResetsWorldPose) {
    GameObject& parent = GameObject::Create("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});

    GameObject& kept = GameObject::Create("kept");
    kept.transform().SetPosition({1, 2, 3});
    // With true the world pose is kept, so the local values must make up for the parent: a world
    // scale of 1 under a parent scaled by 2 needs a local scale of 0.5.
    kept.transform().SetParent(parent.transform(), true);
    EXPECT_EQ(kept.transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(kept.transform().rotation() == Quaternion::identity);
    EXPECT_EQ(kept.transform().lossyScale(), Vector3(1, 1, 1));

    GameObject& local = GameObject::Create("local");
    local.transform().SetPosition({0, 0, 1});
    // With false the local values stay and are read relative to the new parent: (0, 0, 1) scales
    // to (0, 0, 2), turns to (2, 0, 0), and adding the parent's (10, 0, 0) gives (12, 0, 0).
    local.transform().SetParent(parent.transform(), false);
    EXPECT_EQ(local.transform().localPosition(), Vector3(0, 0, 1));
    // Parent turned +90 about Y (forward becomes right) and scaled 2: local +Z lands 2 units along +X.
    EXPECT_EQ(local.transform().position(), Vector3(12, 0, 0));
}

TEST_F(Objects, ParentCycleIsRefused) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    b.transform().SetParent(a.transform());
    // Would make each the parent of the other, and a walk up the parents would never end. The call
    // must leave a at the root.
    a.transform().SetParent(b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}
