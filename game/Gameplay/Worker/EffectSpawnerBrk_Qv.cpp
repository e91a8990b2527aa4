/*
 * Spawns the effect from the shared pool, doing nothing without a template. In local mode the
 * effect is parented here and its local size reset; otherwise only the position is passed, so it
 * does not follow this object.
 */
#include "game/Gameplay/Worker/EffectSpawnerBrk_Qv.h"

#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace game {

void EffectSpawnerBrk_Qv::Play() {
    if (!effectTemplate) return;
    auto& pool = foundation::PoolObjects::Ins();
    if (local) {
        if (auto* effect = pool.Spawn<foundation::RecyclableObject>(effectTemplate, &transform()))
            HjExtension::TransformExtension::ResetLocalSize(effect->transform());
    } else {
        pool.Spawn<foundation::RecyclableObject>(effectTemplate, transform().position());
    }
}

}  // namespace game
