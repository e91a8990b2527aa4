#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ObjectIndex.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

// The frame, as Runtime::Step runs it. This list is the one place its order is written down; each engine
// service names the phases it runs in (RuntimeService::Phases), so the order never depends on which
// service a scene happened to touch first.
//
//   Input                 input devices and scripted input                       FramePhase::Input
//                         HTTP transfers advance, finished ones complete          FramePhase::Network
//   Start                 components not started yet
//   Fixed steps           0.02 s of scaled time each, none while time scale is 0; in each step:
//                         FixedUpdate, then physics and triggers                  FramePhase::FixedPhysics
//                         then physics-mode animators                             FramePhase::FixedAnimation
//                         then routines waiting for the next fixed step
//   Start                 components added during the fixed steps
//   Before Update         the simulated SDKs' completions FramePhase::ServiceCompletions
//                         root canvases placed for the screen                     FramePhase::CanvasPlacement
//   Update
//   Frame routines        next-frame waits, scaled then unscaled seconds waits, then the polled waits
//                         (predicates, other routines, asynchronous operations)
//   Navigation agents                                                             FramePhase::Navigation
//   Animators                                                                     FramePhase::Animation
//   Tweens                                                                        FramePhase::Tweens
//   Particle systems                                                              FramePhase::Particles
//   Cut-scene directors                                                           FramePhase::Directors
//   LateUpdate
//   Camera brains         pick and blend the live virtual camera, targets moved   FramePhase::Cameras
//   UI layout                                                                     FramePhase::Layout
//   End-of-frame routines
//   Deferred destroys
//   Store commit          the frame's preference writes commit together
//   Scene switch
//
// Each engine service has a phase of its own; services that share one (a test's) run in creation order.
enum class FramePhase {
    Input,
    Network,
    FixedPhysics,
    FixedAnimation,
    ServiceCompletions,
    CanvasPlacement,
    Navigation,
    Animation,
    Tweens,
    Particles,
    Directors,
    Cameras,
    Layout,
};
inline constexpr size_t kFramePhaseCount = static_cast<size_t>(FramePhase::Layout) + 1;

// An engine system that joins the frame loop (physics, navigation, tweens, input, UI, audio...). Created
// on first use through Runtime::Service<T>() and destroyed with the runtime, so each test starts clean.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    // The phases this service runs in, asked once when the runtime creates it.
    virtual std::vector<FramePhase> Phases() const { return {}; }
    virtual void RunPhase(FramePhase /*phase*/) {}
    // Scene events reach the services in the order of their first phase.
    virtual void OnSceneUnloading() {}  // before a scene switch destroys the old objects
    virtual void OnSceneLoaded() {}     // after the new scene was built and woken
};

// Owns every object, the routines, the clock and the services, and runs the frame loop above.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Builds the first scene and runs the start hooks, before the first frame.
    void Boot(std::string_view sceneName);
    // Hooks that run once per launch after the first scene has been built and woken.
    static void RegisterStartHook(std::function<void()> hook);

    // One frame whose unscaled length is `unscaledDeltaTime` seconds.
    void Step(float unscaledDeltaTime);
    void StepFrames(int frames, float deltaTime);
    void StepSeconds(double seconds, float deltaTime);
    // Runs on the wall clock at `targetFrameRate` until `seconds` of real time have passed (forever when
    // negative) or Quit(); `afterFrame` runs after each frame.
    void RunRealtime(double seconds, int targetFrameRate, const std::function<void()>& afterFrame = {});
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Tests ask for exceptions from callbacks to propagate instead of being logged.
    void SetRethrowExceptions(bool value) { rethrowExceptions = value; }
    void ReportException(Component* where, std::string_view hook, std::exception_ptr error);
    int ExceptionCount() const { return exceptionCount; }

    RoutineScheduler& Routines() { return routines; }

    template <typename T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddService(ServiceSlot<T>(), std::move(created));
        return ref;
    }
    // Found by a slot of its type, not by comparing type names: queries reach their service this way.
    template <typename T>
    T* FindService() {
        const auto slot = ServiceSlot<T>();
        return slot < serviceSlots.size() ? static_cast<T*>(serviceSlots[slot]) : nullptr;
    }

    // Objects.
    GameObject& CreateGameObject(std::string name);
    void ForEachObject(const std::function<void(GameObject&)>& visit);
    size_t ObjectCount() const;
    // What look-ups by type, name and tag read.
    ObjectIndex& Index() { return index; }
    void RequestDestroy(GameObject& object, float delay);
    void RequestDestroy(Component& component, float delay);
    void DestroyNow(GameObject& object);

    // While building (a scene or a template), creation and enable hooks wait until EndBuild.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }

    // Scene switching (see SceneManager).
    void RequestSceneLoad(std::string name, std::function<void()> build, std::function<void()> done);
    void LoadSceneNow(const std::string& name, const std::function<void()>& build);
    const std::string& ActiveSceneName() const { return activeScene; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    template <typename Fn>
    void Guard(Component* where, std::string_view hook, Fn&& fn) {
        try {
            fn();
        } catch (...) {
            ReportException(where, hook, std::current_exception());
        }
    }

private:
    friend class GameObject;
    friend class Component;

    // A dense number for each service type, given at its first use.
    static size_t NextServiceSlot();
    template <typename T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    // The components that have one frame hook, in creation order. `live` holds a component while it runs
    // the hook (started, enabled, on an active object), null otherwise, so a pass reads nothing else.
    struct HookList {
        std::vector<Component*> members;  // null where destroyed, until the end of the frame
        std::vector<Component*> live;
    };
    struct PendingDestroy {
        std::shared_ptr<detail::Lifetime> lifetime;
        GameObject* object = nullptr;
        Component* component = nullptr;
        double due = 0.0;
    };
    struct PendingScene {
        std::string name;
        std::function<void()> build;
        std::function<void()> done;
    };

    // Lifecycle of objects and components, driven by GameObject and Component only.
    void OnComponentAttached(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void SetComponentEnabled(Component& component, bool value);
    void OnHierarchyDeactivated(const std::vector<const Component*>& components);
    void RefreshHooks(Component& component);

    void AddService(size_t slot, std::unique_ptr<RuntimeService> service);
    void RunPhase(FramePhase phase);
    void ForEachServiceInOrder(void (RuntimeService::*hook)());
    template <void (Component::*Hook)()>
    void RunHook(HookList& list, std::string_view hook);
    void RunStarts();
    void QueueStart(Component& component);
    void ForgetPending(Component& component);
    void ForgetHooks(Component& component);
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyComponentNow(Component& component);
    void SwitchScene();
    void Compact();

    std::vector<std::unique_ptr<GameObject>> objects;
    ObjectIndex index;
    std::vector<Component*>
        behaviours;                 // every component but transforms, creation order; null where destroyed
    std::array<HookList, 3> hooks;  // indexed by ComponentHooks::Hook
    std::vector<Component*> pendingStart;
    std::vector<Ref<Component>> pendingAwake;  // attached while building
    std::vector<Component*>* currentStartBatch = nullptr;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<std::unique_ptr<RuntimeService>> services;       // creation order
    std::vector<RuntimeService*> serviceSlots;                   // by ServiceSlot, null where none
    std::vector<std::pair<size_t, RuntimeService*>> sceneOrder;  // by first phase
    std::array<std::vector<RuntimeService*>, kFramePhaseCount> phaseServices;  // each in creation order
    std::unique_ptr<PendingScene> pendingScene;
    RoutineScheduler routines;
    std::string activeScene;
    int buildDepth = 0;
    int exceptionCount = 0;
    bool rethrowExceptions = false;
    bool quitRequested = false;
    bool needsCompact = false;
    bool inHookPass = false;
    Runtime* previous = nullptr;
};

}  // namespace engine
