#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// A rectangle centred on the object that hands out random points on it, at its height: the keeper's
// patrol points.
class SquareZoneBrk_Qv : public engine::Component {
public:
    float rangeX = 0.f;
    float rangeZ = 0.f;

    // Within half the range either side along X and Z.
    engine::Vector3 RandPosition() const;
};

}  // namespace game
