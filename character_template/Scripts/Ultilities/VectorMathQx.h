#pragma once

#include "engine/math/Vector3.h"

namespace SimpleCharacter {

// Unit length, or zero for a vector of length 0.00001 or less (where a direction means nothing).
inline engine::Vector3 SafeNormalized(engine::Vector3 v) {
    const float length = v.magnitude();
    return length <= 0.00001f ? engine::Vector3::zero : v / length;
}

}  // namespace SimpleCharacter
