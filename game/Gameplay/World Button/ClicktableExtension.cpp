/*
 * Walks the colliders once, keeping the closest component that may be pressed now, then presses it
 * through the same OnClickUIButton that a tap ends in.
 */
#include "game/Gameplay/World Button/ClicktableExtension.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game {

IClicktable* ClicktableExtension::Nearest(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                          const engine::Vector3& position) {
    IClicktable* best = nullptr;
    // The start value is also a range limit: nothing 999999 or more units away is picked.
    float bestDistance = 999999.f;
    for (const auto& collider : colliders) {
        if (!collider) continue;
        auto* clicktable = collider->GetComponent<IClicktable>();
        if (!clicktable || !clicktable->Clictable()) continue;
        const float distance = engine::Vector3::Distance(collider->transform().position(), position);
        // The strict comparison keeps the earlier collider on a tie: with distances 3, 2, 2 the
        // second one is chosen.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = clicktable;
        }
    }
    return best;
}

bool ClicktableExtension::ClickNearest(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                       const engine::Vector3& position) {
    IClicktable* nearest = Nearest(colliders, position);
    if (nearest) nearest->OnClickUIButton();
    return nearest != nullptr;
}

}  // namespace game
