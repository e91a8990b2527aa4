#pragma once

#include "engine/tween/Ease.h"

namespace game {

// Tween settings a scene can hold beside its togglers.
struct TweenConfigs {
    engine::Ease Ease = engine::Ease::Linear;
    float TimeDelay = 0.f;
    float TimeDo = 0.5f;
    bool SpeedBase = false;
    bool DisableDoPosition = false;
    bool DisableDoRotate = false;
    bool DisableDoScale = false;
};

}  // namespace game
