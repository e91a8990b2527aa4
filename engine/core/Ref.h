#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine object: reads as null once the object is destroyed. Game code keeps these
// instead of raw pointers across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) lifetime = static_cast<const Object*>(object)->Lifetime();
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : lifetime(other.lifetimeHandle()), ptr(other.rawPointer()) {}

    T* get() const { return lifetime && lifetime->alive ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The held object's identifier, readable after it is destroyed; 0 for a handle that never held one.
    int GetInstanceID() const { return lifetime ? lifetime->instanceID : 0; }
    operator T*() const { return get(); }

    void reset() {
        lifetime.reset();
        ptr = nullptr;
    }

    // Two handles are equal when they name the same live object, or are both null.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<detail::Lifetime>& lifetimeHandle() const { return lifetime; }
    T* rawPointer() const { return ptr; }

private:
    std::shared_ptr<detail::Lifetime> lifetime;
    T* ptr = nullptr;
};

// A handle to a live object of the derived type, or null.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
