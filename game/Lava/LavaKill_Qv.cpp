/*
 * Moves a lava zone up and down by changing only its world height. LavaRoutine chains two runs of
 * MoveByDuration around a wait, with heights taken from the zone's data, or 0 when it has none.
 */
#include "game/Lava/LavaKill_Qv.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void LavaKill_Qv::SetHeight(float y) {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, y, p.z});
}

void LavaKill_Qv::SetToMin() { SetHeight(MinY()); }

float LavaKill_Qv::GetTargetY(float percent) const {
    // With minY 2 and maxY 10, a fraction of 0.5 gives 6, and 1.5 is clamped to give 10.
    return MinY() + std::clamp(percent, 0.f, 1.f) * (MaxY() - MinY());
}

engine::Routine LavaKill_Qv::LavaRoutine(float percent, float riseDuration, float stayDuration,
                                         float fallDuration) {
    // This runs on the manager, so the zone may go before it ends.
    const engine::Ref<LavaKill_Qv> self(this);
    co_await StartCoroutine(MoveByDuration(GetTargetY(percent), riseDuration));
    co_await engine::WaitSeconds(stayDuration);
    // Checked after the waits and before the fall, which reads this zone's data and transform.
    if (!self) co_return;
    co_await StartCoroutine(MoveByDuration(MinY(), fallDuration));
}

engine::Routine LavaKill_Qv::MoveByDuration(float destination, float duration) {
    // Starts from the present height, so a move begun partway does not jump.
    const float y0 = transform().position().y;
    float elapsed = 0.f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots: 1.05 of 1 second is clamped to 1, so the zone never
        // passes its destination.
        SetHeight(y0 + (destination - y0) * std::clamp(elapsed / duration, 0.f, 1.f));
        co_await engine::NextFrame();
    }
    // Lands on the exact height, and does the whole move at once when duration is 0, as the loop
    // and its division are then skipped.
    SetHeight(destination);
}

}  // namespace game
