#pragma once

#include <ranges>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace foundation {

struct Vector2Extension {
    // A lazy sequence of (x, y, 0) for each 2D vector.
    template <std::ranges::viewable_range R>
    static auto IEnumerableVector3(R&& vectors) {
        return std::views::all(std::forward<R>(vectors)) |
               std::views::transform([](const engine::Vector2& v) { return engine::Vector3(v.x, v.y, 0.f); });
    }
};

}  // namespace foundation
