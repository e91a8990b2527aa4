#pragma once

#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/DailyReward/DailyData_Qv.h"
#include "game/DailyReward/DailyItem_Qv.h"

namespace game {

// The calendar's cells but the last day's.
class ListDailyItem_Qv : public HjExtension::GUI::ListItemView<DailyItem_Qv, std::shared_ptr<DailyData_Qv>> {
};

}  // namespace game
