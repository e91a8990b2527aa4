#pragma once

#include "content/Builders/ModeWorld.h"
#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kDisasterGeneratorName = "DisasterGenerator";

// The lava world's disasters: a generator whose path runs from far off the west edge, across the
// middle of the field, to past the east wall; other worlds get none. `groundSize` is the world's
// extent along x and z.
void BuildDisasters(const ModeWorldLayout& layout, engine::Vector2 groundSize);

}  // namespace content
