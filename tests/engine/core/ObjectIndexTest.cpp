/*
 * Pins down what lookups by type, name, tag and main camera return while the world changes:
 * objects made, hidden, retagged, renamed, destroyed or carried over a scene load. Tests build a
 * small world, change it, and compare the pointers found with the references they kept, so both
 * identity and order count. Results are expected in object creation order, whatever order
 * components were added in. Destroy takes effect at the end of a frame, so a test that needs
 * something gone calls StepFrame before it looks again.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// Not a Component, so a lookup for it can match only through a component that also inherits it.
// The virtual destructor makes it polymorphic, which the dynamic_cast in AsComponents needs.
class Flagged {
public:
    virtual ~Flagged() = default;
};
// Component and Flagged are separate bases here, so a Flagged pointer to this object need not hold
// the same address as its Component pointer.
class FlaggedBase : public Base, public Flagged {};
// Made only after some tests have asked for Base: a concrete type the index has never seen.
class LateDerived : public Base {};

// Runs a callback from its Update, so a test can act in the middle of a frame.
class Hook : public Component {
public:
    // May be left empty; Update then does nothing. It runs on each update, so a callback that must
    // act once has to guard itself.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Looks its own type up while it is being destroyed.
class SeesItselfGo : public Component {
public:
    // Static so that it can be read after the component is gone. It stays -1 until an OnDestroy
    // has run, and a later destruction overwrites an earlier count.
    static inline int seen = -1;

protected:
    void OnDestroy() override { seen = static_cast<int>(FindObjectsOfType<SeesItselfGo>(true).size()); }
};

// Brings results of different types to one pointer type, keeping their order, so that they compare
// with a single expected list. The cast is dynamic because T may be an interface such as Flagged
// that has no static path to Component.
template <typename T>
std::vector<Component*> AsComponents(const std::vector<T*>& found) {
    std::vector<Component*> out;
    for (T* t : found) out.push_back(dynamic_cast<Component*>(t));
    return out;
}

using Index = testsupport::EngineTest;
}  // namespace

// The order a walk over the world gave: objects in creation order, then components in their order on
// the object, across every concrete type that is the asked one.
TEST_F(Index, LookupsByTypeKeepCreationOrderAcrossSubclasses) {
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    // Components are added in the order d2, b1, f2, d1, while the lookup must give b1, d1, d2, f2:
    // both of first's components, then both of second's.
    auto& d2 = second.AddComponent<Derived>();
    auto& b1 = first.AddComponent<Base>();  // added later, but its object is older
    auto& f2 = second.AddComponent<FlaggedBase>();
    auto& d1 = first.AddComponent<Derived>();
    second.AddComponent<Other>();

    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), (std::vector<Component*>{&b1, &d1, &d2, &f2}));
    EXPECT_EQ(AsComponents(FindObjectsOfType<Derived>()), (std::vector<Component*>{&d1, &d2}));
    EXPECT_EQ(AsComponents(FindObjectsOfType<Flagged>()), (std::vector<Component*>{&f2}));
    EXPECT_EQ(FindObjectOfType<Base>(), &b1);
    EXPECT_EQ(FindObjectOfType<Derived>(), &d1);
    EXPECT_EQ(FindObjectsOfType<Transform>().size(), 2u);
    // Each object brings its own Transform, so the count is 2 transforms plus the 5 components
    // added above.
    EXPECT_EQ(FindObjectsOfType<Component>().size(), 7u);
}

TEST_F(Index, ConcreteTypesSeenAfterTheFirstAskAreFound) {
    GameObject& go = GameObject::Create("a");
    // This empty answer must not stick: Base has been asked for before the component exists, and
    // the one added next still has to turn up under it.
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
    auto& late = go.AddComponent<LateDerived>();
    EXPECT_EQ(FindObjectOfType<Base>(), &late);

    // Types first asked for while no component of a concrete type lives are tested on the next one.
    Destroy(late);
    // Carries out the Destroy, so that the next lookups run while no LateDerived is alive.
    StepFrame();
    EXPECT_EQ(FindObjectOfType<LateDerived>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Flagged>(), nullptr);
    auto& again = go.AddComponent<LateDerived>();
    EXPECT_EQ(FindObjectOfType<LateDerived>(), &again);
    EXPECT_EQ(FindObjectOfType<Base>(), &again);
    // A type first asked for in the gap must be judged correctly both ways: LateDerived matches
    // itself and Base, but it does not inherit Flagged.
    EXPECT_EQ(FindObjectOfType<Flagged>(), nullptr);
}

TEST_F(Index, InactiveObjectsAndDisabledComponents) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    // The link lets one SetActive on the parent hide both components below.
    child.transform().SetParent(parent.transform());
    auto& onParent = parent.AddComponent<Base>();
    auto& onChild = child.AddComponent<Base>();
    onParent.SetEnabled(false);  // a disabled component is still found

    parent.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Base>().empty());
    // Passing true includes components on inactive objects, and the order stays that of object
    // creation.
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>(true)), (std::vector<Component*>{&onParent, &onChild}));
    EXPECT_EQ(FindObjectOfType<Base>(true), &onParent);

    parent.SetActive(true);
    // Only the child is hidden now. The parent's component is still disabled, so finding it alone
    // shows that being disabled does not count as being inactive.
    child.SetActive(false);
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), (std::vector<Component*>{&onParent}));
    child.SetActive(true);
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), (std::vector<Component*>{&onParent, &onChild}));
}

TEST_F(Index, ChangesInTheMiddleOfAFrame) {
    GameObject& host = GameObject::Create("host");
    GameObject& doomed = GameObject::Create("doomed");
    auto& doomedBase = doomed.AddComponent<Base>();
    GameObject& hidden = GameObject::Create("hidden");
    auto& hiddenBase = hidden.AddComponent<Base>();
    auto& removed = host.AddComponent<Derived>();
    std::vector<Component*> seen;
    Base* made = nullptr;
    host.AddComponent<Hook>().onUpdate = [&] {
        // The callback may run again in later frames; made doubles as the flag that the changes
        // were already carried out.
        if (made) return;
        made = &GameObject::Create("made").AddComponent<Base>();
        Destroy(doomed);
        Destroy(removed);
        hidden.SetActive(false);
        // Taken inside the callback, after all the changes but before the frame ends, so it shows
        // which of them count at once.
        seen = AsComponents(FindObjectsOfType<Base>());
    };
    StepFrame();
    // Made at once; destroyed ones stay until the end of the frame; deactivated ones go at once.
    EXPECT_EQ(seen, (std::vector<Component*>{&removed, &doomedBase, made}));
    // The frame is over, so doomed and removed are gone; the hidden component appears only when
    // inactive ones are asked for.
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), (std::vector<Component*>{made}));
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>(true)), (std::vector<Component*>{&hiddenBase, made}));

    // What a component looks up while it is destroyed leaves out what is going.
    host.AddComponent<SeesItselfGo>();
    // A second instance that survives tells the outcomes apart: 1 means that only the dying one
    // was left out, 2 would mean that it still saw itself.
    GameObject::Create("stays").AddComponent<SeesItselfGo>();
    // OnDestroy has to run within this call, since its count is read on the next line.
    DestroyImmediate(host);
    EXPECT_EQ(SeesItselfGo::seen, 1);
}

TEST_F(Index, ComponentsAddedAgainTakeTheirPlaceOnTheObject) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& onB = b.AddComponent<Base>();
    auto& first = a.AddComponent<Base>();
    auto& second = a.AddComponent<Base>();
    // Removes the front one of two components, so the one added afterwards must come behind second
    // and not fill the freed place.
    Destroy(first);
    StepFrame();
    auto& third = a.AddComponent<Base>();
    // onB was added before all the others but comes last, because its object is younger than a.
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), (std::vector<Component*>{&second, &third, &onB}));
    EXPECT_EQ(a.GetComponents<Base>(), (std::vector<Base*>{&second, &third}));
}

// Many removals leave holes in the lists until they are tidied: none must ever be returned.
TEST_F(Index, ManyDestroysLeaveNothingBehind) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 50; ++i) {
        GameObject& go = GameObject::Create(i % 2 ? "odd" : "even");
        go.SetTag(i % 2 ? "Odd" : "Even");
        go.AddComponent<Base>();
        made.push_back(&go);
    }
    for (int i = 0; i < 50; ++i) {
        // Spares indexes 4, 9, 14 and so on up to 49: ten objects, alternately even and odd, hence
        // five for each tag below.
        if (i % 5 != 4) Destroy(*made[static_cast<size_t>(i)]);
    }
    StepFrame();
    std::vector<Component*> expected;
    // Reads only the spared indexes; the other entries of made belong to objects that were
    // destroyed.
    for (int i = 4; i < 50; i += 5) expected.push_back(made[static_cast<size_t>(i)]->GetComponent<Base>());
    EXPECT_EQ(AsComponents(FindObjectsOfType<Base>()), expected);
    // The first even objects, 0 and 2, are gone, so the name search must pass over them to reach
    // index 4; the first odd survivor is 9.
    EXPECT_EQ(GameObject::Find("even"), made[4]);
    EXPECT_EQ(GameObject::Find("odd"), made[9]);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Odd").size(), 5u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Even").size(), 5u);
}

TEST_F(Index, PersistentObjectsAcrossSceneLoads) {
    RegisterScene("IndexSceneA", [] { GameObject::Create("scene").AddComponent<Base>(); });
    RegisterScene("IndexSceneB", [] {
        GameObject& go = GameObject::Create("scene");
        // Both scenes name their object "scene", so this tag is what proves that the object found
        // later came from the second one.
        go.SetTag("Scene");
        go.AddComponent<Base>();
    });
    runtime().Boot("IndexSceneA");
    GameObject& kept = GameObject::Create("kept");
    GameObject& keptChild = GameObject::Create("keptChild");
    keptChild.transform().SetParent(kept.transform());
    auto& keptBase = keptChild.AddComponent<Base>();
    // Called on the parent alone; the child and its component must survive with it.
    DontDestroyOnLoad(kept);
    SceneManager::LoadScene("IndexSceneB");
    StepFrame();
    const std::vector<Base*> found = FindObjectsOfType<Base>();
    // Stops the test here on a wrong count, since the next lines index the list. The two are the
    // kept component and the new scene's; the first scene's has gone.
    ASSERT_EQ(found.size(), 2u);
    // The kept object is older than those of the new scene, so it comes first.
    EXPECT_EQ(found[0], &keptBase);
    EXPECT_EQ(found[1]->gameObject().tag(), "Scene");
    EXPECT_EQ(GameObject::Find("scene"), &found[1]->gameObject());
    EXPECT_EQ(GameObject::Find("kept/keptChild"), &keptChild);
}

struct NameCase {
    const char* find;
    const char* expected;  // name of the object found, or null
};
class IndexNames : public testsupport::EngineTest, public testing::WithParamInterface<NameCase> {};

// A world where names repeat, change and hide: "twin" twice (the first inactive), "renamed" once
// called "old", "root/leaf" a path.
TEST_P(IndexNames, FindByName) {
    GameObject& hiddenTwin = GameObject::Create("twin");
    hiddenTwin.SetTag("Twin");
    hiddenTwin.SetActive(false);
    GameObject::Create("twin").SetTag("Twin");
    GameObject::Create("old").SetName("renamed");
    GameObject& root = GameObject::Create("root");
    GameObject::Create("leaf").transform().SetParent(root.transform());
    GameObject& gone = GameObject::Create("gone");
    Destroy(gone);
    StepFrame();

    const NameCase& c = GetParam();
    GameObject* found = GameObject::Find(c.find);
    if (!c.expected) {
        EXPECT_EQ(found, nullptr);
    } else {
        // An assertion rather than an expectation, because the lines below dereference the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), c.expected);
        // Both twins bear the same name, so only this check shows that the inactive one was passed
        // over.
        EXPECT_TRUE(found->activeInHierarchy());
    }
}
// A path matches with or without a leading slash, and a child is also found by its bare name. A
// former name and a destroyed object's name give null.
INSTANTIATE_TEST_SUITE_P(Cases, IndexNames,
                         testing::Values(NameCase{"twin", "twin"}, NameCase{"renamed", "renamed"},
                                         NameCase{"old", nullptr}, NameCase{"root/leaf", "leaf"},
                                         NameCase{"/root/leaf", "leaf"}, NameCase{"leaf", "leaf"},
                                         NameCase{"gone", nullptr}, NameCase{"nothing", nullptr}));

TEST_F(Index, FindByTagFollowsRetagging) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    // Tagged in reverse, b before a, yet the result below lists a first: the order follows
    // creation, not the time of tagging.
    b.SetTag("Player");
    a.SetTag("Player");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{&a, &b}));
    a.SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Player"), &b);
    b.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged"), (std::vector<GameObject*>{&a}));
}

TEST_F(Index, MainCameraIsTheFirstLiveTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& untagged = GameObject::Create("untagged");
    untagged.AddComponent<Camera>();
    GameObject& first = GameObject::Create("first");
    first.SetTag("MainCamera");
    auto& firstCamera = first.AddComponent<Camera>();
    GameObject& second = GameObject::Create("second");
    second.SetTag("MainCamera");
    auto& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &firstCamera);
    // A disabled camera is passed over, unlike in the type lookups, which still return disabled
    // components.
    firstCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &secondCamera);
    // The tag goes before the camera is enabled again, so at the next check only the tag can keep
    // it from being chosen.
    first.SetTag("Untagged");
    firstCamera.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &secondCamera);
    Destroy(second);
    StepFrame();
    // Two enabled cameras are still alive here, but neither has the tag, so there is no main
    // camera.
    EXPECT_EQ(Camera::main(), nullptr);
}
