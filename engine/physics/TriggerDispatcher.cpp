#include "engine/physics/TriggerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {
namespace {
using Hook = void (*)(Component&, Collider&);

// Only the components that declare the hook are told: most pairs have none on either side, and an
// object without one is not even walked. Components added or destroyed by a hook are settled through
// handles.
void Notify(Collider& self, Collider& other, Hook hook, ComponentHooks::TriggerHook declared) {
    GameObject& go = self.gameObject();
    if (!ComponentHooks::AnyDeclares(go, declared) || !go.activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go.Components()) {
        if (ComponentHooks::Declares(*c, declared)) targets.emplace_back(c.get());
    }
    for (auto& t : targets) {
        if (t && other.IsAlive()) hook(*t, other);
    }
}

void Both(const Ref<Collider>& a, const Ref<Collider>& b, Hook hook, ComponentHooks::TriggerHook declared) {
    if (!a || !b) return;
    Notify(*a, *b, hook, declared);
    if (a && b) Notify(*b, *a, hook, declared);
}
}  // namespace

void TriggerDispatcher::Dispatch(PhysicsWorld& world, const std::vector<Collider*>& bodies) {
    touches.clear();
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
            touches.push_back({a, b, a->GetInstanceID(), b->GetInstanceID()});
        }
    }
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());

    // Both lists are sorted by key, so one walk tells the pairs that go on (their handles carried over)
    // from those that begin and those that ended.
    std::swap(previous, pairs);
    pairs.clear();
    ended.clear();
    known.assign(touches.size(), false);
    pairs.reserve(touches.size());
    size_t p = 0;
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch& t = touches[i];
        const auto before = [&t](const Pair& pair) {
            return pair.idA < t.idA || (pair.idA == t.idA && pair.idB < t.idB);
        };
        while (p < previous.size() && before(previous[p])) ended.push_back(std::move(previous[p++]));
        if (p < previous.size() && previous[p].idA == t.idA && previous[p].idB == t.idB) {
            known[i] = true;
            pairs.push_back(std::move(previous[p++]));
        } else {
            pairs.push_back({t.a, t.b, t.idA, t.idB});
        }
    }
    while (p < previous.size()) ended.push_back(std::move(previous[p++]));
    previous.clear();

    for (size_t i = 0; i < pairs.size(); ++i) {
        if (known[i]) {
            Both(pairs[i].a, pairs[i].b, &ComponentHooks::TriggerStay, ComponentHooks::kTriggerStay);
        } else {
            Both(pairs[i].a, pairs[i].b, &ComponentHooks::TriggerEnter, ComponentHooks::kTriggerEnter);
        }
    }
    for (const Pair& pair : ended)
        Both(pair.a, pair.b, &ComponentHooks::TriggerExit, ComponentHooks::kTriggerExit);
    ended.clear();  // lets go of the handles
}

}  // namespace engine::detail
