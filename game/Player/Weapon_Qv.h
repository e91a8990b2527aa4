#pragma once

#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace engine {
class Transform;
}

namespace game {

// A pooled weapon held in a character's hand.
class Weapon_Qv : public foundation::RecyclableObject {
public:
    engine::Prefab effectTemplate;  // the hit effect; none for a weapon without one

    void SpawnEffect(engine::Transform& parent);
};

}  // namespace game
