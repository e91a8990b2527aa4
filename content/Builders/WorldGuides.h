#pragma once

#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kCutSceneName = "CutScene";
inline constexpr const char* kFieldGuideName = "FieldGuide";

// What leads the player through a world: the fly-through over the field that plays once as the world
// opens, and the field guide of the world manager. Build it last, once the world manager and the worker
// spawner stand. `groundSize` is the world's extent along x and z.
void BuildWorldGuides(engine::Vector2 groundSize);

}  // namespace content
