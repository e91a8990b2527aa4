#pragma once

#include "game/Gameplay/World/LineOffsetAnimationBrk_Qv.h"

namespace variant {

// The variant's guide lines scroll their texture exactly as the live game's do.
class LineOffsetAnimation_Qv : public game::LineOffsetAnimationBrk_Qv {};

}  // namespace variant
