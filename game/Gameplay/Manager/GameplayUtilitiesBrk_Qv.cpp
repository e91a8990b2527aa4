#include "game/Gameplay/Manager/GameplayUtilitiesBrk_Qv.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

float GameplayUtilitiesBrk_Qv::GetRandomInSegmentRange(float a, float b, int segments, int i, int j) {
    if (segments <= 0) return a;
    const float width = (b - a) / static_cast<float>(segments);
    i = std::clamp(i, 0, segments - 1);
    j = std::clamp(j, 0, segments - 1);
    const float low = a + width * static_cast<float>(std::min(i, j));
    const float high = a + width * static_cast<float>(std::max(i, j) + 1);
    return engine::Random::Range(low, high);
}

}  // namespace game
