#include "engine/physics/TriggerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {
namespace {
using Hook = void (*)(Component&, Collider&);

// Only the components that declare the hook are told: most pairs have none on either side. Components
// added or destroyed by a hook are settled through handles.
void Notify(Collider& self, Collider& other, Hook hook, ComponentHooks::TriggerHook declared) {
    GameObject& go = self.gameObject();
    if (!go.activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go.Components()) {
        if (ComponentHooks::Declares(*c, declared)) targets.emplace_back(c.get());
    }
    for (auto& t : targets) {
        if (t && other.IsAlive()) hook(*t, other);
    }
}
}  // namespace

void TriggerDispatcher::Dispatch(PhysicsWorld& world, const std::vector<Collider*>& bodies) {
    std::vector<Pair> current;
    for (Collider* body : bodies) {
        PhysicsWorld::Filter filter;
        filter.layerMask = Physics::CollisionMask(body->layer());
        filter.ignore = body;
        // A solid body meets only triggers here; testing it against the ground and the walls every step
        // would cost the narrow phase and find nothing to report.
        filter.onlyTriggers = !body->isTrigger;
        for (Collider* other : world.Touching(*body, filter)) {
            if (!body->isTrigger && !other->isTrigger) continue;
            if (&other->gameObject() == &body->gameObject()) continue;
            Collider* a = body;
            Collider* b = other;
            if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
            current.push_back({a, b, a->GetInstanceID(), b->GetInstanceID()});
        }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const Pair& x, const Pair& y) { return x.SameKey(y); }),
                  current.end());

    const auto both = [](const Pair& pair, Hook hook, ComponentHooks::TriggerHook declared) {
        if (!pair.a || !pair.b) return;
        Notify(*pair.a, *pair.b, hook, declared);
        if (pair.a && pair.b) Notify(*pair.b, *pair.a, hook, declared);
    };
    const std::vector<Pair> previous = std::exchange(pairs, current);
    for (const Pair& pair : current) {
        if (std::binary_search(previous.begin(), previous.end(), pair)) {
            both(pair, &ComponentHooks::TriggerStay, ComponentHooks::kTriggerStay);
        } else {
            both(pair, &ComponentHooks::TriggerEnter, ComponentHooks::kTriggerEnter);
        }
    }
    for (const Pair& pair : previous) {
        if (!std::binary_search(current.begin(), current.end(), pair))
            both(pair, &ComponentHooks::TriggerExit, ComponentHooks::kTriggerExit);
    }
}

}  // namespace engine::detail
