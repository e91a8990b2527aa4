/*
 * Keeps the tutorial hand on at most one upgrade row. Start collects the rows and subscribes to
 * level and money changes, and CheckNoti picks the row anew each time.
 */
#include "game/Speed/SpeedUpGUI_Jv.h"

#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

void SpeedUpGUI_Jv::Start() {
    ShowMrecGUI::Start();
    if (items.empty()) {
        for (UpgradeItem* item : GetComponentsInChildren<UpgradeItem>(true)) items.emplace_back(item);
    }
    onChangeLevel = StatsData::OnChangeLevel.Subscribe(
        [this](const std::string& id, int level) { ChangeLevel(id, level); });
    onChangeMoney = WorldDataBrk_Qv::OnChangeMoney.Subscribe(
        [this](const foundation::BigNumber& money) { MoneyChange(money); });
    // Run once directly, since no change event may have come yet.
    CheckNoti();
}

void SpeedUpGUI_Jv::CheckNoti() {
    // Every hand goes off first, so the one lit below is the only one.
    for (const auto& item : items) {
        if (item) item->ToggleTut(false);
    }
    for (const auto& item : items) {
        if (!item || !item->stats) continue;
        // The first row in list order that meets both conditions wins; later ones stay dark.
        if (item->upgradeValue >= item->stats->GetLevelTut() && item->EnoughMoney()) {
            item->ToggleTut(true);
            return;
        }
    }
}

void SpeedUpGUI_Jv::ChangeLevel(const std::string& /*id*/, int /*level*/) { CheckNoti(); }
void SpeedUpGUI_Jv::MoneyChange(const foundation::BigNumber& /*money*/) { CheckNoti(); }

}  // namespace game
