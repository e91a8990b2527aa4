/*
 * Checks how SceneManager switches scenes. The fixture registers two small scenes whose objects
 * write their names into a shared list when they wake. Three of the tests boot the first scene,
 * ask for another by plain call or from a coroutine, and then step frames, because a load takes
 * effect at the end of a frame and not at the call. What is left alive, the wake list and the
 * active scene name show the result.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Global because the scene builders and components cannot see the fixture; it outlives each test,
// so the fixture constructor empties it.
std::vector<std::string> g_awakes;

class AwakeNote : public Component {
protected:
    void Awake() override { g_awakes.push_back(name()); }
};

class Loader : public Component {
public:
    bool loaded = false;
    int frameDone = 0;
    // The name is taken by value so that the coroutine holds its own copy while suspended; a
    // reference to the caller's temporary string would dangle.
    Routine Load(std::string scene) {
        co_await WaitFor(SceneManager::LoadSceneAsync(scene));
        loaded = true;
        frameDone = Time::frameCount();
    }
};

class Scenes : public testsupport::EngineTest {
protected:
    Scenes() {
        g_awakes.clear();
        RegisterScene("TestSceneA", [] { GameObject::Create("a1").AddComponent<AwakeNote>(); });
        RegisterScene("TestSceneB", [] {
            GameObject::Create("b1").AddComponent<AwakeNote>();
            GameObject::Create("b2").AddComponent<AwakeNote>();
            EXPECT_TRUE(g_awakes.empty() || g_awakes.back() != "b1");  // woken after the build
        });
    }
};
}  // namespace

TEST_F(Scenes, LoadReplacesSceneObjectsButKeepsPersistentOnes) {
    runtime().Boot("TestSceneA");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "TestSceneA");
    GameObject& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keep(keeper);
    Ref<GameObject> a1(GameObject::Find("a1"));
    ASSERT_TRUE(a1);

    int loadedEvents = 0;
    Subscription sub = SceneManager::sceneLoaded().Subscribe([&](const std::string& n) {
        EXPECT_EQ(n, "TestSceneB");
        ++loadedEvents;
    });
    // Drops the "a1" logged by the boot, so the later comparison sees only what TestSceneB woke.
    g_awakes.clear();
    SceneManager::LoadScene("TestSceneB");
    EXPECT_TRUE(a1);  // the switch happens at the end of the frame
    StepFrame();
    EXPECT_FALSE(a1);
    EXPECT_TRUE(keep);
    EXPECT_EQ(g_awakes, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "TestSceneB");
}

TEST_F(Scenes, AwaitableLoadCompletesAFrameLater) {
    runtime().Boot("TestSceneA");
    GameObject& host = GameObject::Create("host");
    // The coroutine runs on this object, so it has to survive the switch away from TestSceneA.
    DontDestroyOnLoad(host);
    Loader& loader = host.AddComponent<Loader>();
    loader.StartCoroutine(loader.Load("TestSceneB"));
    StepFrame();
    EXPECT_FALSE(loader.loaded);
    // The first step performs the load and the second resumes the waiting coroutine, which
    // therefore records frame 2.
    StepFrame();
    EXPECT_TRUE(loader.loaded);
    EXPECT_EQ(loader.frameDone, 2);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    runtime().Boot("TestSceneA");
    testsupport::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    StepFrame();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "TestSceneA");
    EXPECT_TRUE(log.Contains("NoSuchScene"));
}

TEST_F(Scenes, BootOfUnknownSceneThrows) { EXPECT_THROW(runtime().Boot("NoSuchScene"), std::runtime_error); }
