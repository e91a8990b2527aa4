/*
 * Connects a component to its game object and to the current Runtime. Identity and transform come
 * from the owner, which is null until the component is attached, so those accessors need an
 * attached one. The enabled flag and routines go through the runtime, and ComponentHooks runs the
 * protected hooks inside Runtime::Guard.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

int detail::ComponentKindOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> kinds;
    // The size is read before the insertion, so the first type gets 0 and the second 1, while a
    // known type keeps its number. ComponentAs indexes its verdicts by these numbers, which is why
    // they must stay dense.
    return kinds.try_emplace(type, static_cast<int>(kinds.size())).first->second;
}

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name(); }
const std::string& Component::tag() const { return owner->tag(); }
bool Component::CompareTag(std::string_view value) const { return owner->CompareTag(value); }

void Component::SetEnabled(bool value) { Runtime::Current().SetComponentEnabled(*this, value); }

bool Component::isActiveAndEnabled() const { return enabledFlag && owner->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
    // The enabled flag is not asked: a disabled component on an active object can still start
    // routines.
    if (!owner->activeInHierarchy() || destroying) {
        Debug::LogErrorFormat("Routine of '{}' ({}) could not start: the object is inactive", name(),
                              typeName);
        return {};
    }
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) { Runtime::Current().Routines().Stop(coroutine); }

void Component::StopAllCoroutines() { Runtime::Current().Routines().StopAll(*this); }

bool ComponentHooks::AnyDeclares(const GameObject& go, TriggerHook hook) {
    // Tests the object's combined mask without visiting its components; kTriggerExit is 2, so its
    // bit is 4.
    return (go.triggerMask & (1u << hook)) != 0;
}

void ComponentHooks::TriggerEnter(Component& c, Collider& other) {
    // The hook is protected, so the call has to be made from this friend class; the name tells
    // Guard which hook is running.
    Runtime::Current().Guard(&c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}
void ComponentHooks::TriggerStay(Component& c, Collider& other) {
    Runtime::Current().Guard(&c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
}
void ComponentHooks::TriggerExit(Component& c, Collider& other) {
    Runtime::Current().Guard(&c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
}
// The parameter type needs its namespace because this method's own name hides the class inside
// ComponentHooks.
void ComponentHooks::ControllerColliderHit(Component& c, const engine::ControllerColliderHit& hit) {
    Runtime::Current().Guard(&c, "OnControllerColliderHit", [&] { c.OnControllerColliderHit(hit); });
}
void ComponentHooks::ApplicationPause(Component& c, bool paused) {
    Runtime::Current().Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}
void ComponentHooks::ApplicationFocus(Component& c, bool focused) {
    Runtime::Current().Guard(&c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
}
void ComponentHooks::Message(Component& c, std::string_view message, std::string_view argument) {
    Runtime::Current().Guard(&c, "OnMessage", [&] { c.OnMessage(message, argument); });
}

}  // namespace engine
