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
    // This step's touches, found before any hook runs, so plain pointers hold.
    struct Touch {
        Collider* a;
        Collider* b;
        int idA, idB;
        bool operator<(const Touch& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Touch& o) const { return idA == o.idA && idB == o.idB; }
    };
    std::vector<Pair> pairs;  // sorted by key
    // Room kept from step to step.
    std::vector<Touch> touches;
    std::vector<Pair> previous;
    std::vector<Pair> ended;
    std::vector<bool> known;
};

}  // namespace engine::detail
