#pragma once

#include "foundation/Scripts/Common/BigNumber.h"

namespace game {

// `value` after `level` steps of v = v × factor + add, each a BigNumber-by-float product and a sum, as a
// loop over the levels takes them. The first kExactSteps are taken one by one, so every level a player
// reaches gives the loop's result to the last bit; the steps beyond are composed by squaring, so a level
// of a million costs a few dozen products instead of a million.
inline foundation::BigNumber GrowOverLevels(foundation::BigNumber value, float factor,
                                            const foundation::BigNumber& add, int level) {
    constexpr int kExactSteps = 1024;
    int step = 0;
    for (; step < level && step < kExactSteps; ++step) value = value * factor + add;
    int left = level - step;
    if (left <= 0) return value;
    // One step as a map v -> v × m + a; two maps compose to v -> v × (m1 × m2) + (a1 × m2 + a2).
    foundation::BigNumber m(static_cast<double>(factor));
    foundation::BigNumber a = add;
    foundation::BigNumber totalM(1.0);
    foundation::BigNumber totalA;
    while (left > 0) {
        if (left & 1) {
            totalA = totalA * m + a;
            totalM = totalM * m;
        }
        a = a * m + a;
        m = m * m;
        left >>= 1;
    }
    return value * totalM + totalA;
}

}  // namespace game
