#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/CellPool.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class ControllerColliderHit;
class Component;

namespace detail {
// A dense number for each concrete component type, given when the first of its kind is attached.
int ComponentKindOf(const std::type_info& type);
// `dynamic_cast<T*>`, asked once per concrete type and T: lookups by type mostly fail, and a failing
// cast walks the whole hierarchy comparing type names.
template <typename T>
T* ComponentAs(Component& component);
template <typename T>
bool IsA(Component& component) {
    return ComponentAs<T>(component) != nullptr;
}
}  // namespace detail

// Behaviour attached to a game object. The engine calls the hooks below in the order of the frame loop;
// an exception thrown from one is logged with the object's name and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    // From the frame loop's pool, so the components a pass visits lie together (see CellPool.h).
    static void* operator new(std::size_t size) {
        return detail::PoolAllocate(detail::PoolKind::Components, size);
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        detail::PoolFree(detail::PoolKind::Components, memory, size);
    }

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // The simple type name ("RateGUI"), for logs and look-ups by name.
    std::string_view TypeName() const { return typeName; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines: the first step runs inside this call. Starting one on an inactive object logs an error
    // and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    bool HasStarted() const { return started; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    // Named message delivery (animation events): "Action", "StartAction" and the like.
    virtual void OnMessage(std::string_view /*name*/, std::string_view /*argument*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentHooks;
    friend class ObjectIndex;
    template <typename T>
    friend T* detail::ComponentAs(Component& component);

    GameObject* owner = nullptr;
    std::string_view typeName;
    int kind = -1;  // detail::ComponentKindOf its type; -1 until attached
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableHookCalled = false;  // OnEnable ran without a matching OnDisable yet
    bool destroying = false;
    unsigned char hookMask = 0;      // the frame hooks this type declares (ComponentHooks::Hook bits)
    unsigned char triggerMask = 0;   // the trigger hooks it declares (ComponentHooks::TriggerHook bits)
    int hookSlot[3] = {-1, -1, -1};  // place in the runtime's list for each hook
    int behaviourSlot = -1;
    int startSlot = -1;
};

// The engine's access to the protected hooks of components (physics, input, animation).
class ComponentHooks {
public:
    // The frame hooks the runtime keeps lists for.
    enum Hook { kUpdate, kLateUpdate, kFixedUpdate, kHookCount };
    // A hook counts as declared unless T provably inherits Component's empty one (a friend of Component
    // may name the inherited hook; one that T declares itself is out of reach, which also reads as
    // declared).
    template <typename T>
    static constexpr unsigned char DeclaredHooks() {
        constexpr bool update = !requires {
            { &T::Update } -> std::same_as<void (Component::*)()>;
        };
        constexpr bool late = !requires {
            { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
        };
        constexpr bool fixed = !requires {
            { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
        };
        return static_cast<unsigned char>((update ? 1u << kUpdate : 0u) | (late ? 1u << kLateUpdate : 0u) |
                                          (fixed ? 1u << kFixedUpdate : 0u));
    }
    // The trigger hooks, told the same way: the dispatcher calls only the components that declare one.
    enum TriggerHook { kTriggerEnter, kTriggerStay, kTriggerExit };
    template <typename T>
    static constexpr unsigned char DeclaredTriggerHooks() {
        constexpr bool enter = !requires {
            { &T::OnTriggerEnter } -> std::same_as<void (Component::*)(Collider&)>;
        };
        constexpr bool stay = !requires {
            { &T::OnTriggerStay } -> std::same_as<void (Component::*)(Collider&)>;
        };
        constexpr bool exit = !requires {
            { &T::OnTriggerExit } -> std::same_as<void (Component::*)(Collider&)>;
        };
        return static_cast<unsigned char>((enter ? 1u << kTriggerEnter : 0u) |
                                          (stay ? 1u << kTriggerStay : 0u) |
                                          (exit ? 1u << kTriggerExit : 0u));
    }
    static bool Declares(const Component& c, TriggerHook hook) { return (c.triggerMask & (1u << hook)) != 0; }
    // Whether any component of the object declares it.
    static bool AnyDeclares(const GameObject& go, TriggerHook hook);

    static void Invoke(Component& c, void (Component::*hook)()) { (c.*hook)(); }
    static void TriggerEnter(Component& c, Collider& other);
    static void TriggerStay(Component& c, Collider& other);
    static void TriggerExit(Component& c, Collider& other);
    static void ControllerColliderHit(Component& c, const engine::ControllerColliderHit& hit);
    static void ApplicationPause(Component& c, bool paused);
    static void ApplicationFocus(Component& c, bool focused);
    static void Message(Component& c, std::string_view name, std::string_view argument);
};

template <typename T>
T* detail::ComponentAs(Component& component) {
    // What each kind was found to be: not asked yet, not a T, or a T whose part lies at a fixed distance
    // from the Component part (both are subobjects of the same most-derived type, the kind).
    struct Verdict {
        signed char found = -1;
        std::ptrdiff_t offset = 0;
    };
    static std::vector<Verdict> verdicts;
    if (component.kind < 0) return dynamic_cast<T*>(&component);
    const auto kind = static_cast<std::size_t>(component.kind);
    if (kind >= verdicts.size()) verdicts.resize(kind + 1);
    Verdict& verdict = verdicts[kind];
    if (verdict.found == 0) return nullptr;
    char* const base = reinterpret_cast<char*>(&component);
    if (verdict.found == 1) return reinterpret_cast<T*>(base + verdict.offset);
    T* cast = dynamic_cast<T*>(&component);
    verdict.found = cast ? 1 : 0;
    if (cast) verdict.offset = reinterpret_cast<char*>(cast) - base;
    return cast;
}

}  // namespace engine

#include "engine/core/GameObject.h"
