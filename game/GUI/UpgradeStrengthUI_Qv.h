#pragma once

#include "engine/core/Component.h"

namespace game {

// A mark a screen template puts on its strength-upgrade group; it does nothing by itself.
class UpgradeStrengthUI_Qv : public engine::Component {};

}  // namespace game
