/*
 * Implements scene objects: building them, attaching components, switching them on and off, and
 * finding them by name or tag. The object holds its components and flags, while the current
 * Runtime is told of each change that affects callbacks or look-ups. Activity is cached per
 * object, so SetActive pushes the new state down the transform tree. Destruction is passed on to
 * the Runtime.
 */
#include "engine/core/GameObject.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
    return Runtime::Current().CreateGameObject(std::move(name));
}

// The transform is wired by hand instead of through Attach, so it is the first component and the
// Runtime gets no attach call for it here. `components` owns it; `transformComponent` is only a
// shortcut.
GameObject::GameObject(std::string name) : objectName(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->typeName = "Transform";
    t->kind = detail::ComponentKindOf(typeid(Transform));
    transformComponent = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    Transform* p = transformComponent->parent();
    return p ? &p->gameObject() : nullptr;
}

// The flag is read from the root alone, which is where DontDestroyOnLoad sets it, so a child
// shares its root's answer.
bool GameObject::isPersistent() const { return transformComponent->root().gameObject().persistent; }

void GameObject::Attach(std::unique_ptr<Component> component, std::string_view typeName, unsigned char hooks,
                        unsigned char triggerHooks) {
    Component& ref = *component;
    ref.owner = this;
    ref.typeName = typeName;
    // typeid on the reference yields the dynamic type, not Component.
    ref.kind = detail::ComponentKindOf(typeid(ref));
    ref.hookMask = hooks;
    ref.triggerMask = triggerHooks;
    triggerMask |= triggerHooks;
    components.push_back(std::move(component));
    // Comes last, so the Runtime sees a component that already has its owner, kind and hooks and
    // is in the list.
    Runtime::Current().OnComponentAttached(ref);
}

void GameObject::SetName(std::string value) {
    if (value == objectName) return;
    const std::string previous = std::exchange(objectName, std::move(value));
    // The index still files the object under the old name, so it needs that name to find the
    // entry.
    Runtime::Current().Index().Renamed(*this, previous);
}

void GameObject::SetTag(std::string value) {
    if (value == tagName) return;
    const std::string previous = std::exchange(tagName, std::move(value));
    Runtime::Current().Index().Retagged(*this, previous);
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value) return;
    activeFlag = value;
    GameObject* parent = Parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeFlag;
    if (now != activeInHierarchyFlag) {
        activeInHierarchyFlag = now;
        Runtime& runtime = Runtime::Current();
        // Hooks are refreshed for the whole object before its first component is switched on or
        // off.
        for (auto& c : components) runtime.RefreshHooks(*c);
        if (now) {
            // Looping by index with the size read anew stays valid if the list grows during a
            // call.
            for (size_t i = 0; i < components.size(); ++i) runtime.ActivateComponent(*components[i]);
        } else {
            std::vector<const Component*> stopped;
            for (size_t i = 0; i < components.size(); ++i) {
                runtime.DeactivateComponent(*components[i]);
                stopped.push_back(components[i].get());
            }
            runtime.OnHierarchyDeactivated(stopped);
        }
    }
    // Children follow even when this object's own state did not change (it may have been re-parented).
    const std::vector<Transform*> kids = transformComponent->Children();
    // `kids` is a copy, so a change to the hierarchy during these calls does not disturb the loop.
    for (Transform* child : kids) child->gameObject().RefreshActiveInHierarchy(activeInHierarchyFlag);
}

GameObject* GameObject::Find(std::string_view name) {
    ObjectIndex& index = Runtime::Current().Index();
    if (name.find('/') != std::string_view::npos) {
        // "UI/Panel/Title" splits into the root name "UI" and the rest "Panel/Title", which the
        // root's transform resolves; a leading slash is cut off first.
        const bool rooted = name.front() == '/';
        std::string_view path = rooted ? name.substr(1) : name;
        const auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        GameObject* found = nullptr;
        // FirstNamed would return the root, so the target travels out through `found`. Returning
        // false moves on to the next root of that name, so a root without an active target does
        // not end the search.
        index.FirstNamed(first, [&](GameObject& go) {
            if (go.Parent()) return false;
            Transform* t = go.transform().Find(path.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
            return found != nullptr;
        });
        return found;
    }
    return index.FirstNamed(name, [](GameObject& go) { return go.activeInHierarchy(); });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Runtime::Current().Index().FirstTagged(tag, [](GameObject& go) { return go.activeInHierarchy(); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Runtime::Current().Index().Tagged(tag, [](GameObject& go) { return go.activeInHierarchy(); });
}

void GameObject::SendMessage(std::string_view message, std::string_view argument) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Components already marked for destruction get no messages.
        if (!c.destroying) ComponentHooks::Message(c, message, argument);
    }
}

void Destroy(GameObject& object, float delay) { Runtime::Current().RequestDestroy(object, delay); }
void Destroy(GameObject* object, float delay) {
    if (object) Destroy(*object, delay);
}
void Destroy(Component& component, float delay) { Runtime::Current().RequestDestroy(component, delay); }
void DestroyImmediate(GameObject& object) { Runtime::Current().DestroyNow(object); }

void DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().persistent = true; }

}  // namespace engine
