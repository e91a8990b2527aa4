#pragma once

#include "engine/math/Vector2.h"

namespace content {

inline constexpr const char* kKeeperName = "Keeper";

// The field's keeper: "KeeperPatrolZone" over the whole field, "BossZone" (a trigger volume 3 high over
// the field and the walkway around it) and the keeper from its template at the field's east edge, wired
// to both.
void BuildKeeper(engine::Vector2 fieldSize);

}  // namespace content
