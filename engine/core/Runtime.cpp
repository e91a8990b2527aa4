/*
 * Drives the engine frame by frame. Step advances the clock, then runs service phases, component
 * hooks and waiting routines in a fixed order, and leaves destruction, the preference commit, a
 * scene switch and list compaction to the end, when no pass is reading the lists. Attaching a
 * component gives it slots in the lists, waking it queues its Start, and only a started, live
 * component appears in the lists the hook passes read. Destruction nulls list entries instead of
 * erasing them, so stored slot numbers hold until Compact closes the gaps and renumbers.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {
// The innermost runtime, null when there is none. Each runtime keeps the one before it and puts it
// back on destruction, so nested runtimes must be destroyed in reverse order of construction.
Runtime* g_current = nullptr;

// A function-local static is built on first use, so a hook can be registered from another file's
// static initialiser whatever the initialisation order.
std::vector<std::function<void()>>& StartHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// An exception_ptr can't be inspected directly, so it is rethrown here to learn its type. It must
// not be null.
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
    // Routines stop before any destroy hook runs, so no suspended frame is left holding on to
    // objects that are about to go.
    routines.StopEverything();
    // Destroy hooks may destroy or re-parent other objects, so hold handles and go on until none is left.
    bool any = true;
    // A destroy hook may create new roots, so the sweep repeats until a pass finds none. The limit
    // of eight ends it even if hooks keep creating objects.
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
    sceneOrder.clear();
    // These lists and the slots hold raw pointers into `services`, so they are emptied before the
    // services are freed.
    for (auto& list : phaseServices) list.clear();
    serviceSlots.clear();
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

// The sceneLoaded event fires once the scene is built and its active components are awake; the
// start hooks come after it. Start itself has not run yet: it waits for the first Step.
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
    // Counted before the possible rethrow, so the count is right in both modes. With
    // rethrowExceptions set this function does not return, so a caller must restore its own state
    // before calling it.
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
    // The clamp keeps one long stall from becoming one huge step. With a maximum of 0.1 and a time
    // scale of 0.5, an input of 0.5 adds 0.5 to realtime, 0.1 to unscaledTime and 0.05 to time.
    const float unscaled = std::clamp(unscaledDeltaTime, 0.f, t.maximumDeltaTime);
    t.frameCount += 1;
    // Must come before anything that can suspend a routine: it records how many next-frame waits
    // are already queued, so that a wait begun during this frame is left for the next one.
    routines.BeginFrame(t.frameCount);
    t.realtime += std::max(unscaledDeltaTime, 0.f);
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Network);
    // Starts run before the fixed steps so that a new component has had Start before its first
    // FixedUpdate. The second call below catches components queued during the fixed steps, before
    // Update.
    RunStarts();
    RunFixedSteps();
    RunStarts();
    RunPhase(FramePhase::ServiceCompletions);
    RunPhase(FramePhase::CanvasPlacement);
    RunHook<&Component::Update>(hooks[ComponentHooks::kUpdate], "Update");
    routines.ResumeFrameWaits();
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Particles);
    RunPhase(FramePhase::Directors);
    RunHook<&Component::LateUpdate>(hooks[ComponentHooks::kLateUpdate], "LateUpdate");
    RunPhase(FramePhase::Cameras);
    RunPhase(FramePhase::Layout);
    routines.ResumeEndOfFrame();
    // Destruction waits until here so that objects condemned during the frame stay usable for the
    // rest of it, end-of-frame routines included.
    ProcessDestroys();
    // Store commit: the preference writes of this frame (destroy hooks' included) commit here, together.
    PlayerPrefs::CommitFrame();
    if (pendingScene) SwitchScene();
    Compact();
}

void Runtime::StepFrames(int frames, float deltaTime) {
    // A quit request is looked at between frames only; the frame that makes it still runs to its
    // end.
    for (int i = 0; i < frames && !quitRequested; ++i) Step(deltaTime);
}

void Runtime::StepSeconds(double seconds, float deltaTime) {
    // Measured in unscaled time, so the time scale has no effect. The small slack keeps rounding
    // from adding a frame: from 0, one second at 0.25 (if the maximum delta allows it) ends after
    // four steps. deltaTime must be above zero, or only a quit request ends the loop.
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble() < end && !quitRequested) Step(deltaTime);
}

void Runtime::RunRealtime(double seconds, int targetFrameRate, const std::function<void()>& afterFrame) {
    using clock = std::chrono::steady_clock;
    // A rate of zero or less counts as one frame per second. Negative `seconds` runs until a quit
    // is requested.
    const auto frame = std::chrono::duration<double>(1.0 / std::max(targetFrameRate, 1));
    const auto start = clock::now();
    auto last = start;
    while (!quitRequested &&
           (seconds < 0 || std::chrono::duration<double>(clock::now() - start).count() < seconds)) {
        const auto now = clock::now();
        Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        if (afterFrame) afterFrame();
        // The wake time counts from the start of this frame, so work is part of the interval: at
        // 50 frames per second, 5 ms of work leaves 15 ms of sleep. A frame that overruns doesn't
        // sleep, and the next interval starts afresh from its own `now`.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(frame));
    }
}

void Runtime::RunFixedSteps() {
    // With a fixed step of 0.02 and time going from 0 to 0.05, two steps run and 0.01 is carried
    // to later frames. The tolerance lets a step run when rounding leaves time just short of it.
    // fixedDeltaTime must be above zero, or the loop can't end.
    Time::State& t = Time::state();
    // Fixed time chases scaled time; at time scale 0 it stands still.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
        // Advanced before the hooks, so they see the time of the step they are computing.
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunHook<&Component::FixedUpdate>(hooks[ComponentHooks::kFixedUpdate], "FixedUpdate");
        RunPhase(FramePhase::FixedPhysics);
        RunPhase(FramePhase::FixedAnimation);
        routines.ResumeFixedStep();
        t.inFixedStep = false;
    }
}

void Runtime::RunStarts() {
    if (pendingStart.empty()) return;
    std::vector<Component*> batch;
    // The swap leaves `pendingStart` empty for components queued by these Starts; they wait for
    // the next RunStarts.
    batch.swap(pendingStart);
    for (Component* c : batch) {
        // The slot pointed into the old list. Left set, it would make QueueStart think the
        // component is still queued, and ForgetPending would null an entry of the new list that
        // belongs to another.
        if (c) c->startSlot = -1;
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // A component destroyed by an earlier Start of this batch was nulled in `batch` too.
        if (!c || c->destroying || c->started) continue;
        // Not live: queued again when it goes live, so a pool of inactive objects costs no frame anything.
        if (!c->isActiveAndEnabled()) continue;
        // Set before the hook, so that a Start which disables and re-enables its component doesn't
        // queue it again. The refresh then puts it in the live lists, so it can take part in hook
        // passes later this same frame.
        c->started = true;
        RefreshHooks(*c);
        currentStartBatch = &batch;
        Guard(c, "Start", [c] { ComponentHooks::Invoke(*c, &Component::Start); });
        currentStartBatch = nullptr;
    }
}

void Runtime::QueueStart(Component& c) {
    // Awake and enabling both queue the component; a slot already held makes the second call do
    // nothing.
    if (c.startSlot >= 0) return;
    c.startSlot = static_cast<int>(pendingStart.size());
    pendingStart.push_back(&c);
}

void Runtime::ForgetPending(Component& c) {
    // The entry is nulled, not erased, because erasing would shift the entries behind it away from
    // their startSlot. A component in the running batch has no slot any more, so there it is found
    // by search.
    if (c.startSlot >= 0) {
        pendingStart[static_cast<size_t>(c.startSlot)] = nullptr;
        c.startSlot = -1;
    }
    if (currentStartBatch)
        std::replace(currentStartBatch->begin(), currentStartBatch->end(), &c,
                     static_cast<Component*>(nullptr));
}

template <void (Component::*Hook)()>
void Runtime::RunHook(HookList& list, std::string_view hook) {
    // Components attached during the pass wait for the next one; the list may grow (and move) meanwhile,
    // so it is read by index each time.
    const size_t count = list.live.size();
    const bool outer = std::exchange(inHookPass, true);
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.live[i];
        // Null means not live. A component disabled or destroyed earlier in this pass is skipped
        // at once, while one that goes live in a slot still ahead runs in this pass.
        if (!c) continue;
        try {
            (c->*Hook)();
        } catch (...) {
            inHookPass = outer;  // the report rethrows in the test mode
            ReportException(c, hook, std::current_exception());
            inHookPass = true;
        }
    }
    // The outer value is put back instead of false, so that a nested pass ending doesn't let
    // Compact move lists the outer pass still reads.
    inHookPass = outer;
}

// Recomputes whether the component takes part in hook passes. It must be called after a change to
// any of the four conditions, or the passes go on using the old answer. A slot of -1 means the
// component doesn't use that hook.
void Runtime::RefreshHooks(Component& c) {
    Component* entry =
        c.started && c.enabledFlag && !c.destroying && c.owner->activeInHierarchy() ? &c : nullptr;
    for (size_t h = 0; h < hooks.size(); ++h) {
        if (c.hookSlot[h] >= 0) hooks[h].live[static_cast<size_t>(c.hookSlot[h])] = entry;
    }
}

void Runtime::ForgetHooks(Component& c) {
    for (size_t h = 0; h < hooks.size(); ++h) {
        if (c.hookSlot[h] < 0) continue;
        const auto slot = static_cast<size_t>(c.hookSlot[h]);
        hooks[h].members[slot] = nullptr;
        hooks[h].live[slot] = nullptr;
        c.hookSlot[h] = -1;
    }
    if (c.behaviourSlot >= 0) {
        behaviours[static_cast<size_t>(c.behaviourSlot)] = nullptr;
        c.behaviourSlot = -1;
    }
}

// --- Services ----------------------------------------------------------------------------------------

size_t Runtime::NextServiceSlot() {
    // The counter is shared by all runtimes, so a service slot number means the same in each of
    // them, and a runtime's table may hold nulls for services it hasn't created.
    static size_t slots = 0;
    return slots++;
}

void Runtime::AddService(size_t slot, std::unique_ptr<RuntimeService> service) {
    RuntimeService* raw = service.get();
    services.push_back(std::move(service));
    if (slot >= serviceSlots.size()) serviceSlots.resize(slot + 1, nullptr);
    serviceSlots[slot] = raw;
    const std::vector<FramePhase> phases = raw->Phases();
    // The rank is the lowest phase index the service takes part in: phases 5 and 2 give rank 2. A
    // service without phases keeps the count itself and so sorts last.
    size_t rank = kFramePhaseCount;
    for (FramePhase phase : phases) {
        const auto index = static_cast<size_t>(phase);
        if (index >= kFramePhaseCount) continue;
        auto& list = phaseServices[index];
        if (std::find(list.begin(), list.end(), raw) == list.end()) list.push_back(raw);
        rank = std::min(rank, index);
    }
    // upper_bound places the entry after those of equal rank, so ties keep creation order: adding
    // rank 2 to 1, 2, 2, 5 inserts it just before the 5.
    const auto at = std::upper_bound(sceneOrder.begin(), sceneOrder.end(), rank,
                                     [](size_t r, const auto& entry) { return r < entry.first; });
    sceneOrder.insert(at, {rank, raw});
}

void Runtime::RunPhase(FramePhase phase) {
    // Read by index: a service may create another during its phase.
    const auto& list = phaseServices[static_cast<size_t>(phase)];
    // The size is read again each turn, so a service that joins this phase while it runs still
    // gets its turn in the same pass, unlike a component attached during RunHook.
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            list[i]->RunPhase(phase);
        } catch (...) {
            ReportException(nullptr, "engine service", std::current_exception());
        }
    }
}

void Runtime::ForEachServiceInOrder(void (RuntimeService::*hook)()) {
    // Services created by a hook are not in the copy, so they don't get this call.
    const auto order = sceneOrder;  // a hook may create services
    for (const auto& [rank, service] : order) {
        try {
            (service->*hook)();
        } catch (...) {
            ReportException(nullptr, "engine service", std::current_exception());
        }
    }
}

// --- Objects -----------------------------------------------------------------------------------------

GameObject& Runtime::CreateGameObject(std::string name) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& go = *objects.back();
    go.registrySlot = static_cast<int>(objects.size() - 1);
    index.Add(go);
    index.Add(go.transform());
    return go;
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) {
    // Objects created by `visit` lie past the count and are not visited. Access by index survives
    // growth of the list, and destroyed objects read as null.
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (GameObject* go = objects[i].get()) visit(*go);
    }
}

// Destroyed objects leave null entries until Compact, so the plain size could be too high.
size_t Runtime::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [](const auto& go) { return go != nullptr; }));
}

void Runtime::OnComponentAttached(Component& component) {
    index.Add(component);
    if (!IsBehaviour(component)) return;
    component.behaviourSlot = static_cast<int>(behaviours.size());
    behaviours.push_back(&component);
    for (size_t h = 0; h < hooks.size(); ++h) {
        // Bit h of the mask stands for hook h: a mask of binary 101 gives slots in lists 0 and 2
        // only. `members` and `live` grow together, so one slot number serves both.
        if ((component.hookMask & (1u << h)) == 0) continue;
        component.hookSlot[h] = static_cast<int>(hooks[h].members.size());
        hooks[h].members.push_back(&component);
        hooks[h].live.push_back(nullptr);  // until Start has run
    }
    // During a build Awake is held back until EndBuild, so that it can find objects built after
    // its own. Outside a build it runs at once, inside the call that attaches the component.
    if (buildDepth > 0) {
        pendingAwake.emplace_back(component);
    } else if (component.owner->activeInHierarchy()) {
        ActivateComponent(component);
    }
}

void Runtime::ActivateComponent(Component& c) {
    if (!IsBehaviour(c) || c.destroying) return;
    // This also covers components switched on and off during a build.
    if (buildDepth > 0 && !c.awoken) return;  // woken when the build ends
    Ref<Component> alive(c);
    if (!c.awoken) {
        // Set before the hook, so that activation from inside Awake can't run it twice.
        // enabledFlag is not tested first: a disabled component on an active object gets Awake,
        // but no OnEnable.
        c.awoken = true;
        Guard(&c, "Awake", [&c] { ComponentHooks::Invoke(c, &Component::Awake); });
        QueueStart(c);
    }
    // Awake may have deactivated the object, disabled the component or destroyed it.
    if (!alive || c.destroying || c.enableHookCalled || !c.enabledFlag || !c.owner->activeInHierarchy())
        return;
    c.enableHookCalled = true;
    // RunStarts drops components that are not live, so one going live again without having started
    // must be queued anew.
    if (!c.started) QueueStart(c);
    Guard(&c, "OnEnable", [&c] { ComponentHooks::Invoke(c, &Component::OnEnable); });
}

void Runtime::DeactivateComponent(Component& c) {
    // OnDisable runs only to match an earlier OnEnable. Clearing the flag before the hook keeps a
    // nested deactivation from calling it again.
    if (!IsBehaviour(c) || !c.enableHookCalled) return;
    c.enableHookCalled = false;
    Guard(&c, "OnDisable", [&c] { ComponentHooks::Invoke(c, &Component::OnDisable); });
}

void Runtime::SetComponentEnabled(Component& c, bool value) {
    if (c.enabledFlag == value) return;
    c.enabledFlag = value;
    // The live lists are updated before the hooks run, so a component disabled during a pass gets
    // no further call from it. Disabling doesn't itself stop its routines.
    RefreshHooks(c);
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
    // Builds nest and only the outermost end wakes components. Components on inactive objects
    // leave the batch unwoken; ActivateComponent wakes them when their object becomes active.
    if (buildDepth == 0 || --buildDepth > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingAwake);
    for (auto& ref : batch) {
        if (Component* c = ref.get(); c && c->owner->activeInHierarchy()) ActivateComponent(*c);
    }
}

void Runtime::RequestDestroy(GameObject& object, float delay) {
    // The due time is in scaled time, so a delay stands still at time scale 0. With no delay the
    // object goes at the end of this frame; at time 10, a delay of 2 ends with the first frame
    // whose time reaches 12. The lifetime record lets ProcessDestroys check the target without
    // touching its pointer.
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
    // Replaced before any hook runs, so requests made by destroy hooks are added to the new list
    // and wait for a later frame.
    pendingDestroys = std::move(later);
    // All due objects are marked before the first is destroyed, so the hooks of one can already
    // see that the others are going.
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
    // Set after OnDisable and before OnDestroy: from here ActivateComponent refuses the component
    // and a second destroy call returns at once.
    c.destroying = true;
    RefreshHooks(c);
    if (c.awoken) Guard(&c, "OnDestroy", [&c] { ComponentHooks::Invoke(c, &Component::OnDestroy); });
    // Stopped after OnDestroy, so that routines started by the hook are caught too. The calls
    // below drop the remaining raw pointers while the component still exists.
    routines.StopAll(c);
    ForgetHooks(c);
    ForgetPending(c);
    index.Remove(c);
    GameObject& owner = *c.owner;
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes c
    // The owner's mask is the union of its components' masks. Another component may share a bit
    // with the removed one, so it is rebuilt instead of having bits cleared.
    owner.triggerMask = 0;
    for (const auto& rest : list) owner.triggerMask |= rest->triggerMask;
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
    // The whole hierarchy is marked before any hook, so a hook that destroys a child or parent in
    // it returns at the check above.
    for (GameObject* go : hierarchy) {
        go->destroyRequested = true;
        go->tearingDown = true;
    }
    for (GameObject* go : hierarchy) {
        // Every OnDisable of the hierarchy comes before the first OnDestroy. The loops go by index
        // because a hook may add components, and those are reached too.
        for (size_t i = 0; i < go->components.size(); ++i) DeactivateComponent(*go->components[i]);
    }
    for (GameObject* go : hierarchy) {
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            c.destroying = true;
            RefreshHooks(c);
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
        // Only a link to a parent that survives needs removing there; a parent being torn down
        // clears its own child list below.
        if (Transform* parent = t.parent(); parent && !parent->gameObject().tearingDown)
            parent->RemoveChild(t);
        t.parentTransform = nullptr;
        for (Transform* child : t.children) {
            if (child->gameObject().tearingDown) continue;
            child->parentTransform = nullptr;  // adopted during a hook
            child->Forget();
        }
        t.children.clear();
        for (auto& c : go->components) {
            ForgetHooks(*c);
            ForgetPending(*c);
            index.Remove(*c);
        }
        index.Remove(*go);
    }
    // Freed in a separate loop because the unlinking above reads tearingDown from parents and
    // children, which must all still exist.
    for (GameObject* go : hierarchy) {
        objects[static_cast<size_t>(go->registrySlot)].reset();  // deletes it; handles read null
    }
    needsCompact = true;
}

void Runtime::Compact() {
    // A pass in progress reads its lists by index: they shrink only between passes.
    if (!needsCompact || inHookPass) return;
    needsCompact = false;
    // Erasing keeps the order of the rest, so hooks and visits keep running in the order of
    // attachment and creation.
    std::erase(objects, nullptr);
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->registrySlot = static_cast<int>(i);
    std::erase(behaviours, nullptr);
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->behaviourSlot = static_cast<int>(i);
    for (size_t h = 0; h < hooks.size(); ++h) {
        HookList& list = hooks[h];
        // Gaps are judged by `members`, never by `live`, where null may just mean disabled. With
        // members A, null, C, C moves from slot 2 to slot 1 and its live entry moves along.
        size_t kept = 0;
        for (size_t i = 0; i < list.members.size(); ++i) {
            Component* c = list.members[i];
            if (!c) continue;
            list.members[kept] = c;
            list.live[kept] = list.live[i];
            c->hookSlot[h] = static_cast<int>(kept);
            ++kept;
        }
        list.members.resize(kept);
        list.live.resize(kept);
    }
}

// --- Scenes ------------------------------------------------------------------------------------------

void Runtime::RequestSceneLoad(std::string name, std::function<void()> build, std::function<void()> done) {
    // Only one request is held: a later one in the same frame replaces it.
    pendingScene =
        std::make_unique<PendingScene>(PendingScene{std::move(name), std::move(build), std::move(done)});
}

void Runtime::SwitchScene() {
    // Moved out first, so that a load requested by the build, a hook or `done` is kept for the end
    // of the next frame.
    auto scene = std::move(pendingScene);
    LoadSceneNow(scene->name, scene->build);
    if (scene->done) scene->done();
}

void Runtime::LoadSceneNow(const std::string& name, const std::function<void()>& build) {
    ForEachServiceInOrder(&RuntimeService::OnSceneUnloading);
    std::vector<GameObject*> doomed;
    for (auto& go : objects) {
        // Only roots are collected, since children go with them. Whether an object persists is
        // therefore decided by its root alone.
        if (go && !go->transform().parent() && !go->persistent) doomed.push_back(go.get());
    }
    for (auto& go : doomed) go->destroyRequested = true;
    // Destroying one root may destroy another through its hooks, so handles are held and checked
    // instead of raw pointers.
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
        // The build is closed on failure too; otherwise buildDepth would stay raised and
        // components attached later would never wake. What was built before the failure still gets
        // its Awake.
        EndBuild();
        throw;
    }
    EndBuild();
    ForEachServiceInOrder(&RuntimeService::OnSceneLoaded);
}

// --- Application events ------------------------------------------------------------------------------

void Runtime::SendApplicationPause(bool paused) {
    // The list may grow while hooks run, so it is read by index up to the old count, and
    // components added meanwhile miss this event.
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = behaviours[i]; c && c->isActiveAndEnabled())
            ComponentHooks::ApplicationPause(*c, paused);
    }
    // The process may be ended without warning now: what the hooks wrote goes to the disk at once.
    if (paused) PlayerPrefs::CommitAndSync();
}

void Runtime::SendApplicationFocus(bool focused) {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = behaviours[i]; c && c->isActiveAndEnabled())
            ComponentHooks::ApplicationFocus(*c, focused);
    }
    // Losing focus is treated like a pause: preferences go to the disk without waiting for the
    // frame's commit.
    if (!focused) PlayerPrefs::CommitAndSync();
}

}  // namespace engine
