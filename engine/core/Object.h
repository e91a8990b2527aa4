#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; the engine clears `alive` when it destroys the object.
// The identifier stays, so a handle still names what it held.
struct Lifetime {
    bool alive = true;
    int instanceID = 0;
};
}  // namespace detail

// Root of everything the engine owns (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return lifetime->instanceID; }
    bool IsAlive() const { return lifetime->alive; }
    const std::shared_ptr<detail::Lifetime>& Lifetime() const { return lifetime; }

protected:
    void MarkDead() { lifetime->alive = false; }

private:
    std::shared_ptr<detail::Lifetime> lifetime;
};

}  // namespace engine
