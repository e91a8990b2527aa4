#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an object as part of a steal zone; nothing reads more of it.
class StealZoneDetectorBrk_Qv : public engine::Component {};

}  // namespace game
