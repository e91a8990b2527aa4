#pragma once

#include "engine/core/GameObject.h"

namespace content {

// The lava HUD's five booster buttons, a column down the left edge; each counts down while its
// booster runs.
void BuildBoosterButtons(engine::GameObject& root);
// The jump HUD's shield button, with the banner that flashes when the shield takes a hit.
void BuildShieldButton(engine::GameObject& root);

}  // namespace content
