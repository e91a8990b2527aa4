#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a booster pick-up place in a scene.
class GetBoosterPointBrk_Qv : public engine::Component {};

}  // namespace game
