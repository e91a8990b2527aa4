#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace game {

// Points laid on a square grid of cell `width` from the object's position.
class PointGridBrk_Qv : public engine::Component {
public:
    float width = 1.f;
    int row = 0;
    int col = 0;
    std::vector<engine::Vector2Int> coordinates;

    engine::Vector3 GetPosition(engine::Vector2Int coordinate) const;
};

}  // namespace game
