#pragma once

#include <cmath>

#include "foundation/Scripts/Common/BigNumber.h"

namespace game {

// The price of climbing a geometric ladder of upgrade levels from `from` to `to`, the step from level k
// costing base x rate^(k - baseLevel). The divisor is taken in single precision, as the price rows of
// the game were always computed, so the shown prices keep their last digits. Climbing nothing, or down,
// costs nothing.
inline foundation::BigNumber LadderCost(const foundation::BigNumber& base, double rate, int baseLevel,
                                        int from, int to) {
    if (to <= from) return foundation::BigNumber(0.0);
    const foundation::BigNumber first = base * std::pow(rate, from - baseLevel);
    const float divisor = static_cast<float>(rate - 1.0);
    // A flat ladder would be 0/0: every step costs the first.
    if (divisor == 0.f) return first * static_cast<double>(to - from);
    return first * (std::pow(rate, to - from) - 1.0) / divisor;
}

inline foundation::BigNumber LadderCost(double base, double rate, int baseLevel, int from, int to) {
    return LadderCost(foundation::BigNumber(base), rate, baseLevel, from, to);
}

}  // namespace game
