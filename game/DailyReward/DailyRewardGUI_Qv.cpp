#include "game/DailyReward/DailyRewardGUI_Qv.h"

#include <vector>

#include "engine/core/Debug.h"

namespace game {

void DailyRewardGUI_Qv::Open() {
    BasePauseGUI::Open();
    std::vector<std::shared_ptr<DailyData_Qv>> days;
    if (data) days = data->Datas;
    if (days.empty()) {
        // The big cell needs a day of its own; without any, the window shows nothing to claim.
        engine::Debug::LogError("[DailyReward] the calendar has no days");
        if (lastDayItem) lastDayItem->gameObject().SetActive(false);
        if (items) items->Clear();
        return;
    }
    const auto last = days.back();
    days.pop_back();
    if (lastDayItem) {
        lastDayItem->gameObject().SetActive(true);
        lastDayItem->SetData(last, static_cast<int>(days.size()));
    }
    if (items) items->Display(days);
}

}  // namespace game
