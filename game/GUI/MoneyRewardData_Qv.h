#pragma once

#include "engine/ui/Sprite.h"

namespace game {

// One step of the get-money ladder: it pays the base reward times `Multiplier`.
struct MoneyRewardData_Qv {
    engine::Sprite Avatar;
    float Multiplier = 1.f;
};

}  // namespace game
