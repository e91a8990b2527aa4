#pragma once

#include "foundation/Scripts/Common/Pair.h"

namespace foundation {

struct RandomExtension {
    // True with probability `ratio`, clamped to [0.0001, 1]: a draw over [0, 1] strictly below it.
    static bool Bool(float ratio);
    // A float draw over [First, Second], both ends included.
    static float Random(const Pair<float>& value);
};

}  // namespace foundation
