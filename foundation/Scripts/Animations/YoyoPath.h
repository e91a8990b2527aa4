#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "foundation/Scripts/Animations/AnimAxis.h"
#include "foundation/Scripts/Animations/AnimPivot.h"

namespace HjExtension::Animation {

// The two ends of a back-and-forth move from `p` along `axis` over `distance`, first end first.
class YoyoPath {
public:
    static std::array<engine::Vector3, 2> Compute(engine::Vector3 p, AnimAxis axis, AnimPivot pivot,
                                                  float distance, bool reverse);
};

}  // namespace HjExtension::Animation
