#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "game/DailyReward/DailyItem_Qv.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/DailyReward/ListDailyItem_Qv.h"

namespace game {

// The daily-reward window, a pausing popup: every day of the calendar in the list but the last, which
// has the big cell. Drawn again at every opening, so the cells read the saved claims anew.
class DailyRewardGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    std::shared_ptr<ListDailyData_Qv> data;
    engine::Ref<ListDailyItem_Qv> items;
    engine::Ref<DailyItem_Qv> lastDayItem;

    // A calendar without days opens empty, the big cell hidden, with a logged error.
    void Open() override;
};

}  // namespace game
