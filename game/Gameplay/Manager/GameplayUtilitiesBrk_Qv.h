#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Geometry shared by the spawner and the bots.
struct GameplayUtilitiesBrk_Qv {
    // The horizontal unit vector from `agent` towards `target`; zero when one stands (almost) straight
    // over the other.
    static engine::Vector3 GetPushVector(const engine::Transform& target, const engine::Transform& agent);
    // Where a push along `pushVector` takes a character of this capsule (feet at `position`) without
    // entering a collider of `layerMask`: just short of the first one the capsule would meet.
    static engine::Vector3 GetSafePushPosition(engine::Vector3 position, engine::Vector3 pushVector,
                                               float radius, float height, int layerMask);
    // Uniform inside segments i..j (either order, clamped) of [a, b] cut into `segments` equal parts; a
    // itself when there are no segments.
    static float GetRandomInSegmentRange(float a, float b, int segments, int i, int j);
};

}  // namespace game
