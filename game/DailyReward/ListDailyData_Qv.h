#pragma once

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/DailyReward/DailyData_Qv.h"

namespace game {

// The calendar, in order; the last day is the big one.
class ListDailyData_Qv : public foundation::ListBaseData<DailyData_Qv> {};

}  // namespace game
