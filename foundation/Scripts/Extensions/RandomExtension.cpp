#include "foundation/Scripts/Extensions/RandomExtension.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace foundation {

bool RandomExtension::Bool(float ratio) {
    // NaN clamps to the floor too, rather than passing through std::clamp unordered.
    const float clamped = ratio >= 0.0001f ? std::min(ratio, 1.f) : 0.0001f;
    return engine::Random::Range(0.f, 1.f) < clamped;
}

float RandomExtension::Random(const Pair<float>& value) {
    return engine::Random::Range(value.First, value.Second);
}

}  // namespace foundation
