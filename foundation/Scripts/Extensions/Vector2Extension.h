#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/MappedSequence.h"

namespace foundation {

struct Vector2Extension {
    // A lazy sequence of (x, y, 0) for each 2D vector; the container must outlive it.
    template <typename Container>
    static auto IEnumerableVector3(const Container& vectors) {
        return MappedSequence(vectors,
                              [](const engine::Vector2& v) { return engine::Vector3(v.x, v.y, 0.f); });
    }
};

}  // namespace foundation
