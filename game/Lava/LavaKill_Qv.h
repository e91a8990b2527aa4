#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/Lava/LavaData_Qv.h"

namespace game {

// One lava zone: it only moves between its data's heights; what touching it does is up to the kill
// volume its object carries.
class LavaKill_Qv : public engine::Component {
public:
    std::shared_ptr<const LavaData_Qv> data;

    void SetToMin();
    // The zone's height at a fill fraction, clamped to [0, 1].
    float GetTargetY(float percent) const;
    // Rise to the fraction's height, hold, fall back to minY.
    engine::Routine LavaRoutine(float percent, float riseDuration, float stayDuration, float fallDuration);
    // Moves the height linearly to `destination` over `duration` scaled seconds.
    engine::Routine MoveByDuration(float destination, float duration);

private:
    float MinY() const { return data ? data->minY : 0.f; }
    float MaxY() const { return data ? data->maxY : 0.f; }
    void SetHeight(float y);
};

}  // namespace game
