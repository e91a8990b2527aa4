#pragma once

#include "engine/math/Quaternion.h"

namespace HjExtension {

struct QuaternionExtension {
    // Normalised interpolation from `quaternion` to `target`, t clamped to [0, 1].
    static engine::Quaternion Lerp(engine::Quaternion quaternion, engine::Quaternion target, float t) {
        return engine::Quaternion::Lerp(quaternion, target, t);
    }
};

}  // namespace HjExtension
