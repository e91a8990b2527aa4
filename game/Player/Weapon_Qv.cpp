/*
 * Spawns a weapon's hit effect from the pool under a given parent; a weapon without an effect
 * template does nothing.
 */
#include "game/Player/Weapon_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace game {

void Weapon_Qv::SpawnEffect(engine::Transform& parent) {
    if (!effectTemplate) return;
    engine::Debug::Log("Spawn");
    auto* effect =
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(effectTemplate, &parent);
    // The local size is reset after parenting, and only if the pool returned an object.
    if (effect) HjExtension::TransformExtension::ResetLocalSize(effect->transform());
}

}  // namespace game
