#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace engine::detail {

// Trigger contacts from one fixed step to the next: a pair of colliders touching where at least one is a
// trigger and at least one a moving body. Enter, stay and exit go to the components of both objects that
// declare the hook, in the order of the pairs' instance IDs.
class TriggerDispatcher {
public:
    // `bodies` are the moving bodies in the world, synced to their transforms.
    void Dispatch(PhysicsWorld& world, const std::vector<Collider*>& bodies);

private:
    struct Pair {
        Ref<Collider> a, b;
        int idA = 0, idB = 0;
    };
    std::vector<Pair> pairs;  // sorted by key
};

}  // namespace engine::detail
