#pragma once

#include "content/Builders/ModeWorld.h"

namespace content {

inline constexpr const char* kPedestalsName = "Pedestals";

// In the lava world, east of the field beyond the strength stand: one stand each for a pet, a skin, a weapon,
// a wing and a worker, and a gate opened by one video. Other worlds get none.
void BuildPedestals(const ModeWorldLayout& layout);

}  // namespace content
