#pragma once

#include <functional>

#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/SortAnchor.h"

namespace HjExtension {

// Lays a transform's children out evenly along one local axis, `distance` apart, starting at the
// first child (First), centred on the parent (Middle) or ending at it (Last).
struct SortExtension {
    static void SortChildByX(engine::Transform& target, SortAnchor mode, float distance);
    static void SortChildByY(engine::Transform& target, SortAnchor mode, float distance);
    static void SortChildByZ(engine::Transform& target, SortAnchor mode, float distance);
    // Passes child i with start + i * distance to `callback`.
    static void Sort(engine::Transform& tranform, SortAnchor mode, float distance,
                     const std::function<void(engine::Transform&, float)>& callback);
};

}  // namespace HjExtension
