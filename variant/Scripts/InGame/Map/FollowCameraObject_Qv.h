#pragma once

#include "game/Gameplay/World/FollowCameraObjectBrk_Qv.h"

namespace variant {

// The variant's boards turn with the main camera exactly as the live game's do (only about the vertical
// axis with onlyY).
class FollowCameraObject_Qv : public game::FollowCameraObjectBrk_Qv {};

}  // namespace variant
