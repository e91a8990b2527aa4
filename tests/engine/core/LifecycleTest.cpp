/*
 * Pins when component hooks run and in what order: on creation, activation, enabling, destruction
 * and prefab instantiation, and when a hook throws or changes other objects. Recorder components
 * append an object and hook name to g_calls, and the tests compare that list after direct calls or
 * stepped frames. Tests often step once and clear the list first, so that start-up hooks stay out
 * of the comparison. Very short frames of 0.001 s keep fixed steps out of it too.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Global because the hooks of all recorded objects write to one list, which is what makes the
// order between objects visible. The fixture clears it for each test.
std::vector<std::string> g_calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
public:
    // Must be set before the object first becomes active, since Awake reads it and runs only then.
    bool deactivateInAwake = false;
    bool throwInUpdate = false;

protected:
    void Awake() override {
        Note("Awake");
        if (deactivateInAwake) gameObject().SetActive(false);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Uses the name of the object, so two objects with the same name cannot be told apart in the
    // list.
    void Note(const char* hook) { g_calls.push_back(name() + "." + hook); }
};

class Lifecycle : public testsupport::EngineTest {
protected:
    Lifecycle() { g_calls.clear(); }
};
}  // namespace

TEST_F(Lifecycle, AddToActiveObjectRunsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
    GameObject& go = GameObject::Create("a");
    go.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // A frame of 0.02 s contains one fixed step, which shows that Start comes before FixedUpdate
    // as well as before Update.
    StepFrame(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForFirstActivation) {
    GameObject& go = GameObject::Create("a");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    StepFrames(3);
    EXPECT_TRUE(g_calls.empty());
    go.SetActive(true);
    // Both hooks ran inside SetActive. Start is not in the list because it waits for the next
    // frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DisablingComponentStopsUpdateAndPairsEnableHooks) {
    GameObject& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    StepFrame();
    g_calls.clear();
    r.SetEnabled(false);
    StepFrame();
    r.SetEnabled(false);  // no second OnDisable
    // No Update appears although a frame was stepped while the component was disabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable"}));
    r.SetEnabled(true);
    EXPECT_EQ(g_calls.back(), "a.OnEnable");
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndRunsDisableThenDestroyOnWholeHierarchy) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c");
    child.transform().SetParent(parent.transform());
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    // A Ref turns false once its target is gone, so it can be tested after the destroy where a
    // plain reference could not.
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    StepFrame();
    g_calls.clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    StepFrame(0.001f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    // The doomed objects still take part in the whole frame. After that, OnDisable runs over the
    // entire hierarchy, parent first, before the first OnDestroy.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                        "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithDelayWaitsScaledTime) {
    GameObject& go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // The delay is 0.5 s: the object is still there after 0.4 s and gone after 0.6 s.
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyedComponentLeavesObject) {
    GameObject& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Destroy(r);
    StepFrame();
    EXPECT_FALSE(ref);
    // Only the component goes. The object stays usable and no longer finds it.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
}

TEST_F(Lifecycle, AwakeThatDeactivatesSkipsEnable) {
    GameObject& go = GameObject::Create("a");
    // Deactivated first, because AddComponent on an active object would run Awake before the flag
    // could be set.
    go.SetActive(false);
    go.AddComponent<Recorder>().deactivateInAwake = true;
    go.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
    EXPECT_FALSE(go.activeSelf());
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentFirstGoesLiveAndRunsOnce) {
    // One way of taking a component out of play. The lambdas below capture nothing, so they
    // convert to this plain function pointer.
    struct Way {
        const char* what;
        void (*set)(GameObject&, Recorder&, bool live);
    };
    const Way ways[] = {
        {"object deactivated", [](GameObject& go, Recorder&, bool live) { go.SetActive(live); }},
        {"component disabled", [](GameObject&, Recorder& r, bool live) { r.SetEnabled(live); }},
    };
    const auto count = [](const char* call) { return std::count(g_calls.begin(), g_calls.end(), call); };
    for (const Way& way : ways) {
        GameObject& go = GameObject::Create("a");
        auto& r = go.AddComponent<Recorder>();
        // Awake and OnEnable have already run inside AddComponent, but Start is still pending, and
        // being switched off must hold it back.
        way.set(go, r, false);
        StepFrames(3);
        EXPECT_EQ(count("a.Start"), 0) << way.what;
        way.set(go, r, true);
        StepFrame();
        way.set(go, r, false);
        StepFrame();
        way.set(go, r, true);
        StepFrame();
        // The component was live for two of the six frames: the first gives Start and Update, the
        // second only Update.
        EXPECT_EQ(count("a.Start"), 1) << way.what;
        EXPECT_EQ(count("a.Update"), 2) << way.what;
        // Removes the object at once and then clears the list, because the next case reuses the
        // name and would count these calls as its own.
        DestroyImmediate(go);
        g_calls.clear();
    }
}

TEST_F(Lifecycle, ExceptionIsLoggedWithObjectNameAndFrameGoesOn) {
    // The fixture lets exceptions through by default, as the next test shows, so logging them has
    // to be switched on here.
    runtime().SetRethrowExceptions(false);
    testsupport::LogCapture log;
    GameObject::Create("bad").AddComponent<Recorder>().throwInUpdate = true;
    GameObject::Create("good").AddComponent<Recorder>();
    StepFrame();
    EXPECT_EQ(runtime().ExceptionCount(), 1);
    EXPECT_TRUE(log.Contains("Update of 'bad' (Recorder): boom"));
    // The throwing object was created first, so this proves that the same Update pass went on. Its
    // own LateUpdate still runs too, so one exception does not disable a component.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "good.Update"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "bad.LateUpdate"), g_calls.end());
}

TEST_F(Lifecycle, TestModeRethrows) {
    GameObject::Create("bad").AddComponent<Recorder>().throwInUpdate = true;
    EXPECT_THROW(StepFrame(), std::runtime_error);
}

TEST_F(Lifecycle, InstantiateRunsCreationHooksInsideTheCall) {
    Prefab::Register("Tests/RecorderPrefab", [](GameObject& root) {
        root.AddComponent<Recorder>();
        GameObject& child = GameObject::Create("kid");
        child.transform().SetParent(root.transform(), false);
        child.AddComponent<Recorder>();
        EXPECT_TRUE(g_calls.empty());  // nothing wakes while the template is being built
    });
    GameObject* go =
        Instantiate(Prefab::Find("Tests/RecorderPrefab"), Vector3(1, 2, 3), Quaternion::identity);
    ASSERT_NE(go, nullptr);
    // The instance takes the last part of the template path as its name.
    EXPECT_EQ(go->name(), "RecorderPrefab");
    EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
    // Hooks run object by object, the root with both of its hooks before the child, and all before
    // Instantiate returns.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"RecorderPrefab.Awake", "RecorderPrefab.OnEnable",
                                                 "kid.Awake", "kid.OnEnable"}));
}

TEST_F(Lifecycle, MissingTemplateIsNullAndLogged) {
    testsupport::LogCapture log;
    EXPECT_EQ(Instantiate(Prefab::Find("Tests/Nope")), nullptr);
    EXPECT_TRUE(log.Contains("Tests/Nope"));
}

TEST_F(Lifecycle, UpdateOrderIsCreationOrder) {
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n).AddComponent<Recorder>();
    StepFrame(0.001f);
    g_calls.clear();
    StepFrame(0.001f);
    // Each hook is a full pass over all components, so every Update comes before the first
    // LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Update", "y.Update", "z.Update", "x.LateUpdate",
                                                 "y.LateUpdate", "z.LateUpdate"}));
}

namespace {
// Destroy hooks that act on other objects: returns a child elsewhere (as a pool does) and destroys
// another root at once.
class Meddler : public Component {
public:
    Ref<Transform> elsewhere;
    Ref<GameObject> alsoDoomed;

protected:
    void OnDisable() override {
        // Runs while the hierarchy is being torn down, so the list of children changes under the
        // destroy in progress.
        if (elsewhere && transform().childCount() > 0) transform().GetChild(0).SetParent(elsewhere.get());
    }
    void OnDestroy() override {
        if (alsoDoomed) DestroyImmediate(*alsoDoomed);
    }
};
}  // namespace

TEST_F(Lifecycle, DestroyHooksThatMoveOrDestroyOtherObjectsLeaveNoDanglingLinks) {
    GameObject& holder = GameObject::Create("holder");
    GameObject& other = GameObject::Create("other");
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& kid = GameObject::Create("kid");
    kid.transform().SetParent(holder.transform());
    auto& meddler = holder.AddComponent<Meddler>();
    meddler.elsewhere = &other.transform();
    meddler.alsoDoomed = &doomed;
    Ref<GameObject> kidRef(kid);
    Ref<GameObject> doomedRef(doomed);

    Destroy(holder);
    StepFrame();
    // The kid belonged to the holder when the destroy began, so it dies with it even though
    // OnDisable moved it to another parent, and that parent must not keep a link to it.
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(other.transform().childCount(), 0);
    // Tearing the runtime down with such hooks still standing must be just as safe.
    GameObject& second = GameObject::Create("second");
    auto& again = second.AddComponent<Meddler>();
    // No frame follows, so the hook first acts when the fixture tears down the runtime.
    again.alsoDoomed = &GameObject::Create("victim");
}

namespace {
// Changes later components in the middle of the Update pass.
class Switcher : public Component {
public:
    Ref<Component> disable;
    Ref<Component> enable;
    Ref<GameObject> destroy;

protected:
    // The changes are made in a fixed order, which the expected list repeats. Unset refs are
    // skipped, so the first frame passes without any.
    void Update() override {
        g_calls.push_back(name() + ".Update");
        if (disable) disable->SetEnabled(false);
        if (enable) enable->SetEnabled(true);
        if (destroy) DestroyImmediate(*destroy);
    }
};
}  // namespace

TEST_F(Lifecycle, ChangesDuringAPassReachLaterComponentsInTheSamePass) {
    auto& first = GameObject::Create("first").AddComponent<Switcher>();
    auto& disabled = GameObject::Create("disabled").AddComponent<Recorder>();
    auto& enabled = GameObject::Create("enabled").AddComponent<Recorder>();
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Recorder>();
    StepFrame(0.001f);
    // Switched off ahead of the pass, so that its Update can only come from being enabled in the
    // middle of it.
    enabled.SetEnabled(false);
    first.disable = &disabled;
    first.enable = &enabled;
    first.destroy = &doomed;
    g_calls.clear();
    StepFrame(0.001f);
    // The disabled and destroyed components get no Update in this pass, while the newly enabled
    // one does, because its turn had not yet come.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "disabled.OnDisable", "enabled.OnEnable",
                                                 "doomed.OnDisable", "doomed.OnDestroy", "enabled.Update",
                                                 "enabled.LateUpdate"}));
}
