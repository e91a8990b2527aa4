/*
 * Keeps a world's money, total earned and unlock flag in the player prefs, and picks workers from
 * its ladder. Income goes through Get, which adds to both amounts, while Spend touches only the
 * money. The money setters store first and then raise their static event, so a listener that reads
 * back sees the new amount. The worker queries rest on saved state too: owned counts set the bots'
 * range, and total earned picks the nearest worker.
 */
#include "game/Data/Level/WorldDataBrk_Qv.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"

namespace game {
using foundation::BigNumber;
using foundation::PlayerPrefsExtension;

// IsLvMode wins if both flags are set, and a world with neither is WqMode.
GameMode WorldDataBrk_Qv::CurrentMode() const {
    if (IsLvMode) return GameMode::LvMode;
    if (IsJvMode) return GameMode::JvMode;
    return GameMode::WqMode;
}

BigNumber WorldDataBrk_Qv::Money() const { return PlayerPrefsExtension::GetAmount(MoneyKey(), defaultMoney); }

void WorldDataBrk_Qv::SetMoney(const BigNumber& value) {
    PlayerPrefsExtension::SetBigNumber(MoneyKey(), value);
    OnChangeMoney.Invoke(value);
}

BigNumber WorldDataBrk_Qv::TotalMoneyEarned() const {
    return PlayerPrefsExtension::GetAmount(MoneyEarnKey(), BigNumber::Zero);
}

void WorldDataBrk_Qv::SetTotalMoneyEarned(const BigNumber& value) {
    PlayerPrefsExtension::SetBigNumber(MoneyEarnKey(), value);
    OnChangeTotalMoney.Invoke(value);
}

bool WorldDataBrk_Qv::IsUnlocked() const {
    return PlayerPrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked);
}
void WorldDataBrk_Qv::SetIsUnlocked(bool value) { PlayerPrefsExtension::SetBool(UNLOCK_KEY(), value); }

// OnGetMoney comes last, once both amounts are stored. SetMoney has raised OnChangeMoney by then,
// so money displays refresh before any coins fly.
void WorldDataBrk_Qv::Get(const BigNumber& value, int quantity) {
    SetMoney(Money() + value);
    SetTotalMoneyEarned(TotalMoneyEarned() + value);
    OnGetMoney.Invoke(value, quantity);
}

// An exact match pays: with 100 in hand, a price of 100 leaves 0.
bool WorldDataBrk_Qv::Spend(const BigNumber& value) {
    const BigNumber money = Money();
    if (money >= value) {
        SetMoney(money - value);
        return true;
    }
    GameNotice::Show("NOT ENOUGH MONEY!");
    return false;
}

// Scans from the back, so Workers must be listed from lowest to highest. With nothing owned the
// first entry stands in, which gives CanBotHaveWorkers a starting point.
WorkerDataBrk_Qv::Ptr WorldDataBrk_Qv::HighestOwnWorker() const {
    if (!Workers || Workers->Datas.empty()) return nullptr;
    for (auto it = Workers->Datas.rbegin(); it != Workers->Datas.rend(); ++it) {
        if (*it && (*it)->OwnCount() > 0) return *it;
    }
    return Workers->Datas.front();
}

// Measures BonusMoney against total earned, not money in hand. Only a strictly smaller distance
// replaces the pick, so the earlier entry wins a tie: with 100 earned, 60 beats a later 140. An
// empty list gives null.
WorkerDataBrk_Qv::Ptr WorldDataBrk_Qv::GetNearestWorker(
    const std::vector<WorkerDataBrk_Qv::Ptr>& list) const {
    WorkerDataBrk_Qv::Ptr nearest;
    double best = 0.0;
    const BigNumber total = TotalMoneyEarned();
    for (const auto& worker : list) {
        if (!worker) continue;
        const double distance = std::abs((worker->BonusMoney - total).ToDouble());
        if (!nearest || distance < best) {
            nearest = worker;
            best = distance;
        }
    }
    return nearest;
}

WorkerDataBrk_Qv::Ptr WorldDataBrk_Qv::GetNearestWorker() const {
    return Workers ? GetNearestWorker(Workers->Datas) : nullptr;
}

std::vector<WorkerDataBrk_Qv::Ptr> WorldDataBrk_Qv::CanBotHaveWorkers() const {
    std::vector<WorkerDataBrk_Qv::Ptr> out;
    const auto highest = HighestOwnWorker();
    if (!highest) return out;
    const int n = static_cast<int>(Workers->Datas.size());
    // Caps the base so the window's upper end stays on the ladder. With 20 workers and gaps 1 to
    // 3, a highest Index of 5 gives 6 to 8, while 18 is cut to 16 and gives 17 to 19.
    const int m = std::min(highest->Index, n - 1 - MaxBotGap);
    for (const auto& worker : Workers->Datas) {
        if (worker && worker->Index >= m + MinBotGap && worker->Index <= m + MaxBotGap) out.push_back(worker);
    }
    return out;
}

engine::AnalyticsParameter WorldDataBrk_Qv::StrengthParam() const {
    return {"strength_level", fmt::format("level_{}", Strength ? Strength->Level() : 0)};
}

void WorldDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("CommingSoon", CommingSoon);
    reader.Read("IsNewMode", IsNewMode);
    reader.Read("IsTrending", IsTrending);
    reader.Read("IsLvMode", IsLvMode);
    reader.Read("IsJvMode", IsJvMode);
    reader.Read("DefaultUnlocked", DefaultUnlocked);
    std::string tag;
    reader.Read("Tag", tag);
    if (!tag.empty()) Tag = engine::Sprite::Named(tag);
    reader.Read("WorkerTemplate", WorkerTemplate);
    reader.Read("Workers", Workers);
    reader.Read("AllWorkers", AllWorkers);
    reader.Read("LuckyWorkers", LuckyWorkers);
    reader.Read("Strength", Strength);
    reader.Read("AllRebirths", AllRebirths);
    reader.Read("defaultMoney", defaultMoney);
    reader.Read("defaultMoneySpeed", defaultMoneySpeed);
    reader.ReadGap("MinBotGap", MinBotGap);
    reader.ReadGap("MaxBotGap", MaxBotGap);
}

}  // namespace game
