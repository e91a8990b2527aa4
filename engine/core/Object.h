#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; the engine clears `alive` when it destroys the object.
struct Lifetime {
    bool alive = true;
};
}  // namespace detail

// Root of everything the engine owns (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceID; }
    bool IsAlive() const { return lifetime->alive; }
    const std::shared_ptr<detail::Lifetime>& Lifetime() const { return lifetime; }

protected:
    void MarkDead() { lifetime->alive = false; }

private:
    std::shared_ptr<detail::Lifetime> lifetime;
    int instanceID;
};

}  // namespace engine
