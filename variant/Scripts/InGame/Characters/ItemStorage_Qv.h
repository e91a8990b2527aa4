#pragma once

#include "game/Player/ItemStorageBrk_Qv.h"

namespace variant {

// The storages that hang items on a point of a body are the live game's.
using ItemStorage_Qv = game::ItemStorageBrk_Qv;

}  // namespace variant
