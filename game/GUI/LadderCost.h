#pragma once

#include <cmath>

#include "foundation/Scripts/Common/BigNumber.h"

namespace game {

// The price of climbing a geometric ladder of upgrade levels from `from` to `to`, the step from level k
// costing base x rate^(k - baseLevel). The divisor is taken in single precision, as the price rows of
// the game were always computed, so the shown prices keep their last digits. Climbing nothing, or down,
// costs nothing.
inline foundation::BigNumber LadderCost(double base, double rate, int baseLevel, int from, int to) {
    if (to <= from) return foundation::BigNumber(0.0);
    const foundation::BigNumber first = foundation::BigNumber(base) * std::pow(rate, from - baseLevel);
    return first * (std::pow(rate, to - from) - 1.0) / static_cast<float>(rate - 1.0);
}

}  // namespace game
