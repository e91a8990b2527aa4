#pragma once

#include "engine/core/Component.h"

namespace game {

// A mark a screen template puts on its level label; it does nothing by itself.
class LevelTextBrk_Qv : public engine::Component {};

}  // namespace game
