#pragma once

#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kWorldCutSceneName = "WorldCutScene";

// The world manager's cut scene: a camera high over the south edge of the field, looking down on it,
// hidden until the manager plays it. Build it after the world manager; `fieldSize` is along x and z.
void BuildWorldCutScene(engine::Vector2 fieldSize);

}  // namespace content
