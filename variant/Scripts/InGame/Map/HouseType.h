#pragma once

#include "game/Gameplay/Worker/House/HouseType.h"

namespace variant {

// The owner kind of a house, the live game's own: nobody's, the player's or a bot's.
using HouseType = game::HouseType;

}  // namespace variant
