#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace engine {

class Transform;

// An object of the scene: a name, an active flag, a layer, a tag, a transform and an ordered list of
// components. The runtime owns it; hold a Ref<GameObject> across frames.
class GameObject : public Object {
public:
    // Creates an active object at the root of the scene.
    static GameObject& Create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value);
    Transform& transform() const { return *transformComponent; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    void SetActive(bool value);

    int layer() const { return layerIndex; }
    void SetLayer(int value) { layerIndex = value; }
    const std::string& tag() const { return tagName; }
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const { return tagName == value; }

    bool isPersistent() const;
    bool isDestroying() const { return destroyRequested; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(alignof(T) <= alignof(std::max_align_t), "components come from 16-byte pool cells");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), SimpleTypeName<T>(), ComponentHooks::DeclaredHooks<T>(),
               ComponentHooks::DeclaredTriggerHooks<T>());
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = detail::ComponentAs<T>(*c); t && !c->destroying) return t;
        }
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* t = detail::ComponentAs<T>(*c); t && !c->destroying) out.push_back(t);
        }
        return out;
    }
    // Self first, then the children depth first in hierarchy order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Active objects only, by exact name; a path "a/b" walks from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Sends a named message to every component of this object (animation events).
    void SendMessage(std::string_view message, std::string_view argument = {});

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class ComponentHooks;
    friend void DontDestroyOnLoad(GameObject& object);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component, std::string_view typeName, unsigned char hooks,
                unsigned char triggerHooks);
    GameObject* Parent() const;
    template <typename Visit>
    void VisitHierarchy(bool includeInactive, Visit&& visit) const;
    void RefreshActiveInHierarchy(bool parentActive);

    std::string objectName;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::string tagName = "Untagged";
    int layerIndex = 0;
    bool activeFlag = true;
    bool activeInHierarchyFlag = true;
    bool persistent = false;
    bool destroyRequested = false;
    bool tearingDown = false;       // inside Runtime::DestroyNow
    unsigned char triggerMask = 0;  // the trigger hooks its components declare, together
    int registrySlot = -1;
};

// Engine-wide object operations.
// Destroys at the end of the frame (or after `delay` seconds of scaled time). Handles read null after.
void Destroy(GameObject& object, float delay = 0.f);
void Destroy(Component& component, float delay = 0.f);
void Destroy(GameObject* object, float delay = 0.f);
// Destroys at once; for tools and tear-down, not for game code inside a frame.
void DestroyImmediate(GameObject& object);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

// Components of a type on the objects of the scene (active ones unless asked), in the objects' creation
// order and then in their order on the object. They come from the runtime's index: a look-up costs what
// it returns.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

// --- Component templates (need GameObject complete) ---------------------------------------------------

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

template <typename Visit>
void GameObject::VisitHierarchy(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!visit(*this)) return;
    bool keepGoing = true;
    const auto walk = [&](auto&& self, const auto& t) -> void {
        for (int i = 0; i < t.childCount() && keepGoing; ++i) {
            const GameObject& child = t.GetChild(i).gameObject();
            if (!includeInactive && !child.activeInHierarchy()) continue;
            keepGoing = visit(child);
            if (keepGoing) self(self, child.transform());
        }
    };
    walk(walk, transform());
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    ObjectIndex& index = Runtime::Current().Index();
    const std::vector<int>& kinds = index.KindsOf(detail::AskedTypeId<T>(), &detail::IsA<T>);
    std::vector<T*> out;
    for (Component* c : index.Find(kinds, includeInactive)) out.push_back(detail::ComponentAs<T>(*c));
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    ObjectIndex& index = Runtime::Current().Index();
    const std::vector<int>& kinds = index.KindsOf(detail::AskedTypeId<T>(), &detail::IsA<T>);
    Component* first = index.FindFirst(kinds, includeInactive);
    return first ? detail::ComponentAs<T>(*first) : nullptr;
}

}  // namespace engine
