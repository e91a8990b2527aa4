#pragma once

#include "engine/core/GameObject.h"

namespace game {
class WorkerHouseBrk_Qv;
}

namespace content {

inline constexpr const char* kStealTutorialName = "StealTutorial";
inline constexpr const char* kCollectMoneyTutorialName = "CollectMoneyTutorial";

// The guides of a house template: the pointer to its deposit spot, the lock-house pointer on its lock
// pad and the collect-money guide over its piles, the last two only on the player's marks. Build it last,
// once the template's slots, piles and lock pad stand.
void BuildHouseGuides(engine::GameObject& root, game::WorkerHouseBrk_Qv& house);

}  // namespace content
