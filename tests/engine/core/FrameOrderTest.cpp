/*
 * Pins the order in which one frame runs service phases, component hooks, coroutines, deferred
 * destroys and scene switches. Probe services, component hooks and routines all append a label to
 * g_order, and the main test compares the labels of a single frame with the full expected list.
 * Compile-time checks cover which hooks a component type is registered for. The last test checks
 * the phases that the real engine services declare.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorService.h"
#include "engine/camera/DirectorService.h"
#include "engine/camera/VirtualCameraService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/HttpService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystemService.h"
#include "engine/services/ServiceClock.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UIEventSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Shared by everything that records. The fixture clears it before each test, and the main test
// clears it again after its warm-up frame.
std::vector<std::string> g_order;

// Indexed by FramePhase.
constexpr const char* kPhaseNames[kFramePhaseCount] = {
    "input",      "network",   "fixed physics", "fixed animation", "service completions", "canvas placement",
    "navigation", "animation", "tweens",        "particles",       "directors",           "cameras",
    "layout"};

// Each phase gives a distinct type and therefore a service of its own, so the runtime has to sort
// separate services instead of one service with many phases.
template <FramePhase P>
class PhaseProbe : public RuntimeService {
public:
    std::vector<FramePhase> Phases() const override { return {P}; }
    void RunPhase(FramePhase phase) override {
        g_order.emplace_back(kPhaseNames[static_cast<size_t>(phase)]);
    }
};

// Creates the probes last phase first, the reverse of the frame order.
template <size_t... I>
void TouchProbesInReverse(Runtime& runtime, std::index_sequence<I...>) {
    (runtime.Service<PhaseProbe<static_cast<FramePhase>(kFramePhaseCount - 1 - I)>>(), ...);
}

// Records the frame hooks and four endless routines, each of which waits for a different point in
// the frame. Once loadScene is set, Update also requests a destroy and a scene switch, so the test
// can see when each takes effect.
class FrameHooks : public Component {
public:
    bool loadScene = false;
    Ref<GameObject> doomed;

    Routine Frames() {
        for (;;) {
            co_await NextFrame();
            g_order.emplace_back("next-frame routine");
        }
    }
    Routine Seconds() {
        for (;;) {
            // Shorter than the 0.02 s frame of the test, so the wait is over by the next frame and
            // this routine resumes once in it.
            co_await WaitSeconds(0.01f);
            g_order.emplace_back("seconds routine");
        }
    }
    Routine FixedSteps() {
        for (;;) {
            co_await NextFixedStep();
            g_order.emplace_back("fixed-step routine");
        }
    }
    Routine FrameEnds() {
        for (;;) {
            co_await EndOfFrame();
            g_order.emplace_back("end-of-frame routine");
        }
    }

protected:
    void Start() override {
        // The seconds routine starts before the next-frame routine but is expected after it, so
        // the kind of wait decides the order here, not the order of starting.
        StartCoroutine(FixedSteps());
        StartCoroutine(FrameEnds());
        StartCoroutine(Seconds());
        StartCoroutine(Frames());
    }
    void FixedUpdate() override { g_order.emplace_back("FixedUpdate"); }
    void Update() override {
        g_order.emplace_back("Update");
        if (!loadScene) return;
        // Both requests are only queued here. LateUpdate and the later phases still run before the
        // object goes and the scene changes.
        if (doomed) Destroy(*doomed);
        SceneManager::LoadScene("FrameOrderNext");
    }
    void LateUpdate() override { g_order.emplace_back("LateUpdate"); }
};

class DestroyNote : public Component {
protected:
    void OnDestroy() override { g_order.emplace_back("deferred destroy"); }
};

class FrameOrder : public testsupport::EngineTest {
protected:
    FrameOrder() { g_order.clear(); }
};

// Only the hooks a type declares are visited, inherited overrides included.
class OnlyLate : public Component {
protected:
    void LateUpdate() override {}
};
class LateAndFixed : public OnlyLate {
protected:
    void FixedUpdate() override {}
};
// OnDestroy has no bit in the mask, so a component with only that hook is in none of the per-frame
// passes.
static_assert(ComponentHooks::DeclaredHooks<DestroyNote>() == 0);
static_assert(ComponentHooks::DeclaredHooks<OnlyLate>() == 1u << ComponentHooks::kLateUpdate);
// LateUpdate comes from the base class here, and the mask must still contain it.
static_assert(ComponentHooks::DeclaredHooks<LateAndFixed>() ==
              ((1u << ComponentHooks::kLateUpdate) | (1u << ComponentHooks::kFixedUpdate)));
// FrameHooks overrides four hooks, yet 7 sets only three bits, because Start is not among the
// hooks visited every frame.
static_assert(ComponentHooks::DeclaredHooks<FrameHooks>() == 7);
}  // namespace

TEST_F(FrameOrder, PhasesRunInTheirFixedOrderWhateverOrderTheServicesWereTouchedIn) {
    // Has to come before the first frame, so that the services already exist in reverse order when
    // phases begin to run.
    TouchProbesInReverse(runtime(), std::make_index_sequence<kFramePhaseCount>());
    // The builder runs when the scene is actually switched, so its label marks that moment and not
    // the LoadScene call.
    RegisterScene("FrameOrderNext", [] { g_order.emplace_back("scene switch"); });
    GameObject& host = GameObject::Create("host");
    DontDestroyOnLoad(host);
    auto& hooks = host.AddComponent<FrameHooks>();
    GameObject& doomed = GameObject::Create("doomed");
    DontDestroyOnLoad(doomed);  // so only the deferred destroy takes it
    doomed.AddComponent<DestroyNote>();
    hooks.doomed = &doomed;
    StepFrame(0.02f);  // Start; the routines begin waiting

    // Drops what the warm-up frame recorded, leaving only the frame under test.
    g_order.clear();
    hooks.loadScene = true;
    StepFrame(0.02f);  // exactly one fixed step
    // The fixed-step group comes before Update, and its routine resumes after fixed physics and
    // fixed animation. Cameras run after LateUpdate and so see the final positions of the frame.
    // The destroy comes before the scene switch.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input",
                                                 "network",
                                                 "FixedUpdate",
                                                 "fixed physics",
                                                 "fixed animation",
                                                 "fixed-step routine",
                                                 "service completions",
                                                 "canvas placement",
                                                 "Update",
                                                 "next-frame routine",
                                                 "seconds routine",
                                                 "navigation",
                                                 "animation",
                                                 "tweens",
                                                 "particles",
                                                 "directors",
                                                 "LateUpdate",
                                                 "cameras",
                                                 "layout",
                                                 "end-of-frame routine",
                                                 "deferred destroy",
                                                 "scene switch"}));
}

// Agents before animators before tweens, and the rest, however a scene first reached them.
TEST_F(FrameOrder, EngineServicesDeclareTheirPhases) {
    // Each pair holds the phases a service reports and those expected of it. Interface and
    // animator services take part in two phases, so the order inside the list matters as well.
    const std::vector<std::pair<std::vector<FramePhase>, std::vector<FramePhase>>> cases = {
        {runtime().Service<UIEventSystem>().Phases(), {FramePhase::CanvasPlacement, FramePhase::Layout}},
        {runtime().Service<TweenService>().Phases(), {FramePhase::Tweens}},
        {runtime().Service<AnimatorService>().Phases(), {FramePhase::FixedAnimation, FramePhase::Animation}},
        {runtime().Service<NavigationWorld>().Phases(), {FramePhase::Navigation}},
        {runtime().Service<ServiceClock>().Phases(), {FramePhase::ServiceCompletions}},
        {runtime().Service<PhysicsWorld>().Phases(), {FramePhase::FixedPhysics}},
        {runtime().Service<HttpService>().Phases(), {FramePhase::Network}},
        {runtime().Service<InputService>().Phases(), {FramePhase::Input}},
        {runtime().Service<ParticleSystemService>().Phases(), {FramePhase::Particles}},
        {runtime().Service<DirectorService>().Phases(), {FramePhase::Directors}},
        {runtime().Service<VirtualCameraService>().Phases(), {FramePhase::Cameras}},
    };
    // The index is the only clue to which service failed, as the pairs carry no name.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "service " << i;
}
