#pragma once

#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kKeeperName = "Keeper";

// The field's keeper: "KeeperPatrolZone" and "BossZone" (a trigger volume 3 high) over the whole field,
// and the keeper from its template at the field's west edge, wired to both.
void BuildKeeper(engine::Vector2 fieldSize);

}  // namespace content
