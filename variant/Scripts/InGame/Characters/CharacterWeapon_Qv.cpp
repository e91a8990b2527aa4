/*
 * Reads a weapon's box collider as the volume for a physics query and returns the interactables
 * found in it.
 */
#include "variant/Scripts/InGame/Characters/CharacterWeapon_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace variant {

void CharacterWeapon_Qv::Awake() {
    if (effect) effect->SetEmitting(false);
}

std::vector<InteractableObject_Qv*> CharacterWeapon_Qv::OverlapseAttack() const {
    std::vector<InteractableObject_Qv*> found;
    if (!box) return found;
    const engine::Transform& t = box->transform();
    // OverlapBox takes half the size in world units: a side of 2 under a scale of 3 becomes 2 * 3
    // / 2 = 3.
    const engine::Vector3 halfExtents = box->size() * t.lossyScale() / 2.f;
    for (engine::Collider* collider : engine::Physics::OverlapBox(
             t.TransformPoint(box->center()), halfExtents, t.rotation(), engine::Physics::AllLayers)) {
        if (auto* obj = collider->GetComponent<InteractableObject_Qv>()) found.push_back(obj);
    }
    return found;
}

}  // namespace variant
