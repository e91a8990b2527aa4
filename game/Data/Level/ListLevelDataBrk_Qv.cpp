/*
 * Keeps a ladder's level and earned money in the player preferences and climbs a step when the
 * money covers its price. Both values are read back at each call, and each setter saves before it
 * raises its event, so a listener that reads the ladder sees the new value. The events are shared
 * by all ladders and carry the value alone, not the ladder it belongs to.
 */
#include "game/Data/Level/ListLevelDataBrk_Qv.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/SavedLevel.h"

namespace game {
using foundation::BigNumber;

int ListLevelDataBrk_Qv::CurrentLevel() const { return ReadSavedLevel(LevelKey()); }

void ListLevelDataBrk_Qv::SetCurrentLevel(int value) {
    engine::PlayerPrefs::SetInt(LevelKey(), value);
    OnChangeLevel.Invoke(value);
}

std::shared_ptr<LevelDataBrk_Qv> ListLevelDataBrk_Qv::CurrentLevelData() const {
    if (Datas.empty()) return nullptr;
    const int last = static_cast<int>(Datas.size()) - 1;
    // A saved level past the end gives the last step: with 5 steps, level 9 reads index 4.
    return Datas[static_cast<size_t>(std::clamp(CurrentLevel(), 0, last))];
}

std::shared_ptr<LevelDataBrk_Qv> ListLevelDataBrk_Qv::NextLevelData() const {
    const int level = CurrentLevel();
    // Also covers an empty ladder, where the bound is -1 and a saved level is at least 0.
    if (level >= static_cast<int>(Datas.size()) - 1) return nullptr;
    return Datas[static_cast<size_t>(level + 1)];
}

BigNumber ListLevelDataBrk_Qv::Money() const {
    return foundation::PlayerPrefsExtension::GetAmount(EarnedKey(), BigNumber::Zero);
}

void ListLevelDataBrk_Qv::SetMoney(const BigNumber& value) {
    foundation::PlayerPrefsExtension::SetBigNumber(EarnedKey(), value);
    OnChangeMoneyEarn.Invoke(value);
}

void ListLevelDataBrk_Qv::UpLevel() {
    const int level = CurrentLevel() + 1;
    SetCurrentLevel(level);
    OnUpLevel.Invoke(level);
}

void ListLevelDataBrk_Qv::AddMoney(const BigNumber& amount) {
    SetMoney(Money() + amount);
    const auto next = NextLevelData();
    if (!next || Money() < next->UpgradePrice) return;
    // The price is taken before the level rises, so OnUpLevel listeners find the money already
    // reduced. With 120 earned and a price of 100, 20 is left over for later steps.
    SetMoney(Money() - next->UpgradePrice);
    UpLevel();
}

}  // namespace game
