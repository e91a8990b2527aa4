/*
 * Turns a grid coordinate into a world point, with y running along Z: at width 2, (1, 3) is offset
 * by (2, 0, 6).
 */
#include "game/Gameplay/Worker/Generator/PointGridBrk_Qv.h"

#include "engine/core/Transform.h"

namespace game {

engine::Vector3 PointGridBrk_Qv::GetPosition(engine::Vector2Int coordinate) const {
    return transform().position() + engine::Vector3(width * static_cast<float>(coordinate.x), 0.f,
                                                    width * static_cast<float>(coordinate.y));
}

}  // namespace game
