#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Transform;
}

namespace variant {

// The knock-back of the player and the bots: which way a blow pushes, and how far before a wall.
struct GameplayUtilities_Qv {
    // 10 along the ground from `agent` towards `target`, and 1 up; straight up when they stand together.
    static engine::Vector3 GetPushVector(const engine::Transform& target, const engine::Transform& agent);
    // Where a standing capsule of `radius` and `height` at `position` ends up pushed along `pushVector`:
    // 0.01 short of the first solid collider of the mask that it would meet, else the whole push.
    static engine::Vector3 GetSafePushPosition(engine::Vector3 position, engine::Vector3 pushVector,
                                               float radius, float height, engine::LayerMask layerMask);
};

}  // namespace variant
