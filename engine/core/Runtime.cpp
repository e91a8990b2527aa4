#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

std::vector<std::function<void()>>& StartHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Components whose hooks take part in the frame; the transform has none.
bool IsBehaviour(const Component& c) { return dynamic_cast<const Transform*>(&c) == nullptr; }
}  // namespace

Runtime::Runtime() : previous(g_current) {
    g_current = this;
    Time::state() = Time::State{};
}

Runtime::~Runtime() {
    // Tear down in the order a scene unload would: hooks first, then memory. A destructor must not throw,
    // so failing hooks are logged even in the test mode.
    rethrowExceptions = false;
    routines.StopEverything();
    // Destroy hooks may destroy or re-parent other objects, so hold handles and go on until none is left.
    bool any = true;
    for (int pass = 0; any && pass < 8; ++pass) {
        any = false;
        std::vector<Ref<GameObject>> roots;
        for (auto& go : objects) {
            if (go && !go->transform().parent()) roots.emplace_back(go.get());
        }
        for (auto& root : roots) {
            if (GameObject* go = root.get()) {
                DestroyNow(*go);
                any = true;
            }
        }
    }
    objects.clear();
    services.clear();
    PlayerPrefs::CommitFrame();  // what the destroy hooks saved
    g_current = previous;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::RegisterStartHook(std::function<void()> hook) { StartHooks().push_back(std::move(hook)); }

void Runtime::Boot(std::string_view sceneName) {
    activeScene = std::string(sceneName);
    const SceneManager::Builder* build = SceneManager::FindBuilder(activeScene);
    if (!build) throw std::runtime_error("boot scene '" + activeScene + "' is not registered");
    LoadSceneNow(activeScene, *build);
    SceneManager::sceneLoaded().Invoke(activeScene);
    for (auto& hook : StartHooks()) {
        try {
            hook();
        } catch (...) {
            ReportException(nullptr, "start hook", std::current_exception());
        }
    }
}

// --- Exceptions --------------------------------------------------------------------------------------

void Runtime::ReportException(Component* where, std::string_view hook, std::exception_ptr error) {
    ++exceptionCount;
    if (rethrowExceptions) std::rethrow_exception(error);
    if (where) {
        Debug::LogErrorFormat("Exception in {} of '{}' ({}): {}", hook, where->name(), where->TypeName(),
                              Describe(error));
    } else {
        Debug::LogErrorFormat("Exception in {}: {}", hook, Describe(error));
    }
}

// --- Frame loop --------------------------------------------------------------------------------------

void Runtime::Step(float unscaledDeltaTime) {
    Time::State& t = Time::state();
    const float unscaled = std::clamp(unscaledDeltaTime, 0.f, t.maximumDeltaTime);
    t.frameCount += 1;
    t.realtime += std::max(unscaledDeltaTime, 0.f);
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    ForEachService(&RuntimeService::OnInput);
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachService(&RuntimeService::OnPreUpdate);
    RunBehaviours([](Component& c) { ComponentHooks::Invoke(c, &Component::Update); }, "Update");
    routines.ResumeFrameWaits();
    ForEachService(&RuntimeService::OnPostRoutines);
    RunBehaviours([](Component& c) { ComponentHooks::Invoke(c, &Component::LateUpdate); }, "LateUpdate");
    ForEachService(&RuntimeService::OnPostLateUpdate);
    routines.ResumeEndOfFrame();
    ProcessDestroys();
    PlayerPrefs::CommitFrame();
    if (pendingScene) SwitchScene();
    Compact();
}

void Runtime::StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames && !quitRequested; ++i) Step(deltaTime);
}

void Runtime::StepSeconds(double seconds, float deltaTime) {
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble() < end && !quitRequested) Step(deltaTime);
}

void Runtime::RunRealtime(double seconds, int targetFrameRate, const std::function<void()>& afterFrame) {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / std::max(targetFrameRate, 1));
    const auto start = clock::now();
    auto last = start;
    while (!quitRequested &&
           (seconds < 0 || std::chrono::duration<double>(clock::now() - start).count() < seconds)) {
        const auto now = clock::now();
        Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        if (afterFrame) afterFrame();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(frame));
    }
}

void Runtime::RunFixedSteps() {
    Time::State& t = Time::state();
    // Fixed time chases scaled time; at time scale 0 it stands still.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunBehaviours([](Component& c) { ComponentHooks::Invoke(c, &Component::FixedUpdate); },
                      "FixedUpdate");
        ForEachService(&RuntimeService::OnFixedStep);
        routines.ResumeFixedStep();
        t.inFixedStep = false;
    }
}

void Runtime::RunStarts() {
    if (pendingStart.empty()) return;
    std::vector<Component*> batch;
    batch.swap(pendingStart);
    for (Component* c : batch) {
        if (c) c->startSlot = -1;
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // A component destroyed by an earlier Start of this batch was nulled in `batch` too.
        if (!c || c->destroying || c->started) continue;
        if (!c->isActiveAndEnabled()) {
            QueueStart(*c);
            continue;
        }
        c->started = true;
        currentStartBatch = &batch;
        Guard(c, "Start", [c] { ComponentHooks::Invoke(*c, &Component::Start); });
        currentStartBatch = nullptr;
    }
}

void Runtime::QueueStart(Component& c) {
    if (c.startSlot >= 0) return;
    c.startSlot = static_cast<int>(pendingStart.size());
    pendingStart.push_back(&c);
}

void Runtime::ForgetPending(Component& c) {
    if (c.startSlot >= 0) {
        pendingStart[static_cast<size_t>(c.startSlot)] = nullptr;
        c.startSlot = -1;
    }
    if (currentStartBatch)
        std::replace(currentStartBatch->begin(), currentStartBatch->end(), &c,
                     static_cast<Component*>(nullptr));
}

void Runtime::RunBehaviours(void (*call)(Component&), std::string_view hook) {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours[i];
        if (!c || !c->started || !c->enabledFlag || !c->ownerActive) continue;
        try {
            call(*c);
        } catch (...) {
            ReportException(c, hook, std::current_exception());
        }
    }
}

void Runtime::ForEachService(void (RuntimeService::*hook)()) {
    for (size_t i = 0; i < services.size(); ++i) {
        try {
            (services[i].service.get()->*hook)();
        } catch (...) {
            ReportException(nullptr, "engine service", std::current_exception());
        }
    }
}

// --- Objects -----------------------------------------------------------------------------------------

GameObject& Runtime::CreateGameObject(std::string name) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    objects.back()->registrySlot = static_cast<int>(objects.size() - 1);
    return *objects.back();
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) {
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (GameObject* go = objects[i].get()) visit(*go);
    }
}

size_t Runtime::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [](const auto& go) { return go != nullptr; }));
}

void Runtime::OnComponentAttached(Component& component) {
    if (!IsBehaviour(component)) return;
    component.updateSlot = static_cast<int>(behaviours.size());
    behaviours.push_back(&component);
    if (buildDepth > 0) {
        pendingAwake.emplace_back(component);
    } else if (component.owner->activeInHierarchy()) {
        ActivateComponent(component);
    }
}

void Runtime::ActivateComponent(Component& c) {
    if (!IsBehaviour(c) || c.destroying) return;
    if (buildDepth > 0 && !c.awoken) return;  // woken when the build ends
    Ref<Component> alive(c);
    if (!c.awoken) {
        c.awoken = true;
        Guard(&c, "Awake", [&c] { ComponentHooks::Invoke(c, &Component::Awake); });
        QueueStart(c);
    }
    // Awake may have deactivated the object, disabled the component or destroyed it.
    if (!alive || c.destroying || c.enableHookCalled || !c.enabledFlag || !c.owner->activeInHierarchy())
        return;
    c.enableHookCalled = true;
    Guard(&c, "OnEnable", [&c] { ComponentHooks::Invoke(c, &Component::OnEnable); });
}

void Runtime::DeactivateComponent(Component& c) {
    if (!IsBehaviour(c) || !c.enableHookCalled) return;
    c.enableHookCalled = false;
    Guard(&c, "OnDisable", [&c] { ComponentHooks::Invoke(c, &Component::OnDisable); });
}

void Runtime::SetComponentEnabled(Component& c, bool value) {
    if (c.enabledFlag == value) return;
    c.enabledFlag = value;
    if (!c.owner->activeInHierarchy() || !IsBehaviour(c)) return;
    if (value) {
        ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

void Runtime::OnHierarchyDeactivated(const std::vector<const Component*>& components) {
    routines.StopAllOf(components);
}

void Runtime::BeginBuild() { ++buildDepth; }

void Runtime::EndBuild() {
    if (buildDepth == 0 || --buildDepth > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingAwake);
    for (auto& ref : batch) {
        if (Component* c = ref.get(); c && c->owner->activeInHierarchy()) ActivateComponent(*c);
    }
}

void Runtime::RequestDestroy(GameObject& object, float delay) {
    pendingDestroys.push_back(
        {object.Lifetime(), &object, nullptr, Time::timeAsDouble() + std::max(delay, 0.f)});
}

void Runtime::RequestDestroy(Component& component, float delay) {
    if (!IsBehaviour(component)) {
        Debug::LogErrorFormat("The transform of '{}' can't be destroyed; destroy the object instead",
                              component.name());
        return;
    }
    pendingDestroys.push_back(
        {component.Lifetime(), nullptr, &component, Time::timeAsDouble() + std::max(delay, 0.f)});
}

void Runtime::ProcessDestroys() {
    if (pendingDestroys.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys) (p.due <= now ? due : later).push_back(std::move(p));
    pendingDestroys = std::move(later);
    for (auto& p : due) {
        if (!p.lifetime->alive) continue;  // already gone with its parent
        if (p.object) {
            p.object->destroyRequested = true;
        }
    }
    for (auto& p : due) {
        if (!p.lifetime->alive) continue;
        if (p.object) {
            DestroyNow(*p.object);
        } else {
            DestroyComponentNow(*p.component);
        }
    }
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroying) return;
    DeactivateComponent(c);
    c.destroying = true;
    if (c.awoken) Guard(&c, "OnDestroy", [&c] { ComponentHooks::Invoke(c, &Component::OnDestroy); });
    routines.StopAll(c);
    if (c.updateSlot >= 0) behaviours[static_cast<size_t>(c.updateSlot)] = nullptr;
    ForgetPending(c);
    auto& list = c.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes c
    needsCompact = true;
}

void Runtime::DestroyNow(GameObject& object) {
    if (object.tearingDown) return;  // a destroy hook asked again for what is already going
    // The whole hierarchy goes, parent first.
    std::vector<GameObject*> hierarchy;
    const auto collect = [&](auto&& self, GameObject& go) -> void {
        hierarchy.push_back(&go);
        for (Transform* child : go.transform().Children()) self(self, child->gameObject());
    };
    collect(collect, object);
    for (GameObject* go : hierarchy) {
        go->destroyRequested = true;
        go->tearingDown = true;
    }
    for (GameObject* go : hierarchy) {
        for (size_t i = 0; i < go->components.size(); ++i) DeactivateComponent(*go->components[i]);
    }
    for (GameObject* go : hierarchy) {
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            c.destroying = true;
            if (c.awoken) Guard(&c, "OnDestroy", [&c] { ComponentHooks::Invoke(c, &Component::OnDestroy); });
        }
    }
    // The hooks may have added components, moved objects in or out of the hierarchy, or started routines:
    // settle all of that against what is about to be freed.
    std::vector<const Component*> all;
    for (GameObject* go : hierarchy) {
        for (auto& c : go->components) all.push_back(c.get());
    }
    routines.StopAllOf(all);
    for (GameObject* go : hierarchy) {
        Transform& t = go->transform();
        if (Transform* parent = t.parent(); parent && !parent->gameObject().tearingDown)
            parent->RemoveChild(t);
        t.parentTransform = nullptr;
        for (Transform* child : t.children) {
            if (!child->gameObject().tearingDown) child->parentTransform = nullptr;  // adopted during a hook
        }
        t.children.clear();
        for (auto& c : go->components) {
            if (c->updateSlot >= 0) behaviours[static_cast<size_t>(c->updateSlot)] = nullptr;
            ForgetPending(*c);
        }
    }
    for (GameObject* go : hierarchy) {
        objects[static_cast<size_t>(go->registrySlot)].reset();  // deletes it; handles read null
    }
    needsCompact = true;
}

void Runtime::Compact() {
    if (!needsCompact) return;
    needsCompact = false;
    std::erase(objects, nullptr);
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->registrySlot = static_cast<int>(i);
    std::erase(behaviours, nullptr);
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->updateSlot = static_cast<int>(i);
}

// --- Scenes ------------------------------------------------------------------------------------------

void Runtime::RequestSceneLoad(std::string name, std::function<void()> build, std::function<void()> done) {
    pendingScene =
        std::make_unique<PendingScene>(PendingScene{std::move(name), std::move(build), std::move(done)});
}

void Runtime::SwitchScene() {
    auto scene = std::move(pendingScene);
    LoadSceneNow(scene->name, scene->build);
    if (scene->done) scene->done();
}

void Runtime::LoadSceneNow(const std::string& name, const std::function<void()>& build) {
    ForEachService(&RuntimeService::OnSceneUnloading);
    std::vector<GameObject*> doomed;
    for (auto& go : objects) {
        if (go && !go->transform().parent() && !go->persistent) doomed.push_back(go.get());
    }
    for (auto& go : doomed) go->destroyRequested = true;
    std::vector<Ref<GameObject>> refs(doomed.begin(), doomed.end());
    for (auto& ref : refs) {
        if (GameObject* go = ref.get()) DestroyNow(*go);
    }
    Compact();
    activeScene = name;
    Time::state().levelLoadTime = Time::state().time;
    BeginBuild();
    try {
        build();
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    ForEachService(&RuntimeService::OnSceneLoaded);
}

// --- Application events ------------------------------------------------------------------------------

void Runtime::SendApplicationPause(bool paused) {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = behaviours[i]; c && c->isActiveAndEnabled())
            ComponentHooks::ApplicationPause(*c, paused);
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = behaviours[i]; c && c->isActiveAndEnabled())
            ComponentHooks::ApplicationFocus(*c, focused);
    }
}

}  // namespace engine
