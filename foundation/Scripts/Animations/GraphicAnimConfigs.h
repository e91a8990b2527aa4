#pragma once

#include "engine/tween/Ease.h"

namespace HjExtension::Animation {

// One look of one animation: the curve and the length of the tween towards it.
struct GraphicAnimConfigs {
    engine::Ease Ease = engine::kDefaultEase;
    float TimeDo = 0.5f;
};

}  // namespace HjExtension::Animation
