#pragma once

#include "engine/core/GameObject.h"

namespace game {
class WorkerHouseBrk_Qv;
}

namespace content {

inline constexpr const char* kLockPadName = "LockPad";
inline constexpr const char* kAddTimeOfferName = "AddTimeOffer";
inline constexpr const char* kUnlockButtonName = "UnlockButton";

// The barrier of a house template built by the house prefab: the locker and its barrier across the open
// front; on the player's marks the lock pad with its time board and the "+N minutes" offer; on the other
// houses' marks the button that breaks the barrier for ad views. Needs the template's toggler marks.
void BuildHouseLock(engine::GameObject& root, game::WorkerHouseBrk_Qv& house);

}  // namespace content
