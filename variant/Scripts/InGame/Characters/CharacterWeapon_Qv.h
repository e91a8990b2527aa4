#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "variant/Scripts/InGame/Characters/EffectGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/InteractableObject_Qv.h"

namespace variant {

// A weapon's hit zone: the interactables on whatever overlaps its box, and the effects of its swing.
class CharacterWeapon_Qv : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<EffectGroup_Qv> effect;

    // One entry per overlapping collider that carries an interactable, on every layer.
    std::vector<InteractableObject_Qv*> OverlapseAttack() const;

protected:
    void Awake() override;
};

}  // namespace variant
