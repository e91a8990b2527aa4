#pragma once

#include "engine/core/GameObject.h"

namespace game {
class WorkerHouseBrk_Qv;
}

namespace content {

inline constexpr const char* kDepositTriggerPath = "Toggler/PlayerMarks/StealTrigger";
inline constexpr const char* kSellPadName = "SellPad";
inline constexpr const char* kCollectAllPadName = "CollectAllPad";
inline constexpr int kCollectAllMultiplier = 3;

// What only the player's own house shows (on its toggler's player marks): the deposit behaviour of the
// template's deposit volume, and, outside the open front, the pad that sells the carried worker and the
// pad that collects every pile at once for a rewarded video.
void BuildHouseCounters(engine::GameObject& root, game::WorkerHouseBrk_Qv& house);

}  // namespace content
