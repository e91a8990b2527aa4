#pragma once

#include "app/AutoPlay/AutoPlayer.h"

// The conveyor variant's autoplay. Inside it, `::variant` names the variant's game types.
namespace app::variant {

// The variant's behaviours in priority order: the screens that cover or pause the game first, then the
// walk along the world's road. The rest of the road of play (the conveyor, the house) joins as each of
// its parts lands.
AutoPlayer::Behaviours Behaviours();

}  // namespace app::variant
