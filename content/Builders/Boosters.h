#pragma once

#include <memory>
#include <vector>

#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

namespace content {

inline constexpr const char* kShieldBoosterData = "Datas/Boosters/Shield";
inline constexpr const char* kSpeedUpBoosterData = "Datas/Boosters/SpeedUp";
inline constexpr const char* kDoubleJumpBoosterData = "Datas/Boosters/DoubleJump";
inline constexpr const char* kIncomeBoosterData = "Datas/Boosters/Income";
inline constexpr const char* kStopLavaBoosterData = "Datas/Boosters/StopLava";
inline constexpr const char* kBoosterSpringPrefab = "Prefabs/Boosters/Spring";
inline constexpr const char* kBoosterManagerName = "BoosterManager";

// The booster assets, each loaded as its own kind (the loader makes the type it is asked for).
std::shared_ptr<game::ShieldBoosterBrk_Qv> ShieldBooster();
std::shared_ptr<game::SpeedBoosterBrk_Qv> SpeedUpBooster();
std::shared_ptr<game::DoubleJumpBooster> DoubleJumpBoosterData();
std::shared_ptr<game::IncomeBoosterBrk_Qv> IncomeBooster();
std::shared_ptr<game::StopLavaBoosterBrk_Qv> StopLavaBooster();
// All five, in their sort order.
std::vector<game::BoosterBrk_Qv::Ptr> AllBoosters();

// The world's booster manager: its two offered boosters and the pacing of their offers.
void BuildBoosterManager();

}  // namespace content
