#pragma once

#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kLavaName = "Lava";
inline constexpr const char* kHighGroundName = "HighGround";

// The lava of a world whose field lies at the origin: two zones over the field's east and west parts
// (a dry strip between them), their preview markers, a raised platform west of the field that the
// lava never reaches, and the manager that floods them.
void BuildLavaZones(engine::Vector2 fieldSize);

}  // namespace content
