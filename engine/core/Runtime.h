#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

// An engine system that joins the frame loop (physics, navigation, tweens, input, UI, audio...). Created
// on first use through Runtime::Service<T>() and destroyed with the runtime, so each test starts clean.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    virtual void OnInput() {}           // start of the frame
    virtual void OnFixedStep() {}       // after each FixedUpdate pass: physics, then trigger callbacks
    virtual void OnPreUpdate() {}       // before Update
    virtual void OnPostRoutines() {}    // after the frame's routines: tweens
    virtual void OnPostLateUpdate() {}  // after LateUpdate
    virtual void OnSceneUnloading() {}  // before a scene switch destroys the old objects
    virtual void OnSceneLoaded() {}     // after the new scene was built and woken
};

// Owns every object, the routines, the clock and the services, and runs the frame loop:
// input -> fixed steps (FixedUpdate, physics and triggers, fixed-step routines) -> Start -> Update ->
// frame routines -> tweens -> LateUpdate -> end-of-frame routines -> deferred destroys -> scene switch.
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
        const std::type_index key(typeid(T));
        for (auto& entry : services) {
            if (entry.type == key) return static_cast<T&>(*entry.service);
        }
        auto created = std::make_unique<T>();
        T& ref = *created;
        services.push_back({key, std::move(created)});
        return ref;
    }
    template <typename T>
    T* FindService() {
        for (auto& entry : services) {
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.service.get());
        }
        return nullptr;
    }

    // Objects.
    GameObject& CreateGameObject(std::string name);
    void ForEachObject(const std::function<void(GameObject&)>& visit);
    size_t ObjectCount() const;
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

    // Internal hooks for GameObject and Component.
    void OnComponentAttached(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void SetComponentEnabled(Component& component, bool value);
    void OnHierarchyDeactivated(const std::vector<const Component*>& components);
    template <typename Fn>
    void Guard(Component* where, std::string_view hook, Fn&& fn) {
        try {
            fn();
        } catch (...) {
            ReportException(where, hook, std::current_exception());
        }
    }

private:
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<RuntimeService> service;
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

    void ForEachService(void (RuntimeService::*hook)());
    void RunStarts();
    void QueueStart(Component& component);
    void ForgetPending(Component& component);
    void RunFixedSteps();
    void RunBehaviours(void (*call)(Component&), std::string_view hook);
    void ProcessDestroys();
    void DestroyComponentNow(Component& component);
    void SwitchScene();
    void Compact();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> behaviours;  // creation order; null where destroyed
    std::vector<Component*> pendingStart;
    std::vector<Ref<Component>> pendingAwake;  // attached while building
    std::vector<Component*>* currentStartBatch = nullptr;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<ServiceEntry> services;
    std::unique_ptr<PendingScene> pendingScene;
    RoutineScheduler routines;
    std::string activeScene;
    int buildDepth = 0;
    int exceptionCount = 0;
    bool rethrowExceptions = false;
    bool quitRequested = false;
    bool needsCompact = false;
    Runtime* previous = nullptr;
};

}  // namespace engine
