/*
 * Counts how many of a worker the player owns, computes its income and picks among its variants.
 * Own raises the saved count through SetOwnCount, which notifies listeners, and then logs the gain
 * with the player's speed and jump. Rare and event variants are workers themselves with counts of
 * their own, so IsBought looks at them as well. The rare pick depends on a fixed table of weights,
 * and loading checks the number of variants against it.
 */
#include "game/Data/Level/WorkerDataBrk_Qv.h"

#include <fmt/format.h>

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace game {
namespace {
// The first weight is the worker's own, the others go to RareWorkers in order, so the order in the
// data decides how rare a variant is. With two variants the weights are 70, 15 and 7, 92 in total,
// and the worker itself comes up about 76 times in 100.
constexpr float kRareWeights[WorkerDataBrk_Qv::kMaxRareWorkers + 1] = {70.f, 15.f, 7.f, 5.f, 1.f};

// LvMode shares the closing return with any value outside the enumeration, so an event name always
// results.
const char* OwnEventOf(GameMode mode) {
    switch (mode) {
        case GameMode::WqMode:
            return "own_worker_wq";
        case GameMode::JvMode:
            return "own_worker_jv";
        case GameMode::LvMode:
            break;
    }
    return "own_worker";
}

// The player's speed and jump values of a mode; 0 before the player exists.
struct MoveValues {
    int speed = 0;
    int jump = 0;
};
MoveValues PlayerMoveValues(GameMode mode) {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return {};
    return {player->SpeedValue(mode), player->JumpValue(mode)};
}
}  // namespace

int WorkerDataBrk_Qv::OwnCount() const { return ReadSavedCount(OwnCountKey()); }

void WorkerDataBrk_Qv::SetOwnCount(int value) {
    engine::PlayerPrefs::SetInt(OwnCountKey(), value);
    OnUpdateBoughtCount.Invoke(*this, value);
}

bool WorkerDataBrk_Qv::IsBought() const {
    if (OwnCount() > 0) return true;
    // Owning just a variant counts as having the worker. The variants' own counts are read, not
    // their IsBought, so the search goes one level deep.
    for (const auto* list : {&RareWorkers, &EventWorkers}) {
        for (const auto& worker : *list) {
            if (worker && worker->OwnCount() > 0) return true;
        }
    }
    return false;
}

void WorkerDataBrk_Qv::Own() {
    SetOwnCount(OwnCount() + 1);
    // Without a current world the mode is LvMode, so the gain is logged as "own_worker".
    const GameMode mode = CurrentWorld::Mode();
    const MoveValues values = PlayerMoveValues(mode);
    GameAnalytics::Log(OwnEventOf(mode), {{"worker_id", ID},
                                          {"speed_", fmt::format("{}", values.speed)},
                                          {"jump", fmt::format("{}", values.jump)}});
}

foundation::BigNumber WorkerDataBrk_Qv::GetIncome(int level) const {
    if (level <= 0) return Income;
    const float l = static_cast<float>(level);
    // Linear up to level 7, quadratic above. Level 7 gives 10.5 times the income and level 8 gives
    // 9.6 + 1.6 + 0.2 = 11.4 times, so the income keeps rising across the switch.
    const float factor = level <= 7 ? 1.5f * l : 0.15f * l * l + 0.2f * l + 0.2f;
    return Income * factor;
}

std::vector<WorkerDataBrk_Qv::Ptr> WorkerDataBrk_Qv::NormalWorkers() const {
    std::vector<Ptr> out = RareWorkers;
    // The worker itself comes last, after its rare variants. In a const method weak_from_this
    // yields a pointer to const, hence the cast. The worker has to be owned by a shared_ptr, or
    // the last entry is null.
    out.push_back(std::static_pointer_cast<WorkerDataBrk_Qv>(
        std::const_pointer_cast<engine::ScriptableObject>(weak_from_this().lock())));
    return out;
}

// The first variant of the given quality wins; null when there is none.
WorkerDataBrk_Qv::Ptr WorkerDataBrk_Qv::GetEventWorker(int quality) const {
    for (const auto& worker : EventWorkers) {
        if (worker && static_cast<int>(worker->Quality) == quality) return worker;
    }
    return nullptr;
}

WorkerDataBrk_Qv::Ptr WorkerDataBrk_Qv::GetRareWorker() {
    auto self = std::static_pointer_cast<WorkerDataBrk_Qv>(weak_from_this().lock());
    if (RareWorkers.empty()) return self;
    foundation::WeightRandomizer<Ptr> pick;
    pick.AddItem(self, kRareWeights[0]);
    // The second bound keeps i + 1 inside kRareWeights even for a list that wasn't filled by
    // Deserialize.
    for (size_t i = 0; i < RareWorkers.size() && i < kMaxRareWorkers; ++i) {
        pick.AddItem(RareWorkers[i], kRareWeights[i + 1]);
    }
    return pick.GetRandomItem();
}

void WorkerDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("RainbowAvatar", RainbowAvatar);
    reader.Read("RebirthID", RebirthID);
    reader.Read("Rarity", Rarity);
    reader.Read("Quality", Quality);
    reader.ReadCount("Index", Index);
    reader.ReadCount("AdsPrice", AdsPrice);
    reader.Read("WakeRange", WakeRange);
    reader.Read("Size", Size);
    reader.Read("IsMain", IsMain);
    reader.Read("EventFlag", EventFlag);
    reader.Read("IsLucky", IsLucky);
    reader.Read("Skin", Skin);
    reader.Read("Income", Income);
    reader.Read("UpgradePrice", UpgradePrice);
    reader.Read("BonusMoney", BonusMoney);
    reader.Read("SpawnConfigs", SpawnConfigs);
    reader.Read("RareWorkers", RareWorkers);
    // Checked at load because GetRareWorker stops at kMaxRareWorkers, so a variant beyond it could
    // never be drawn.
    if (RareWorkers.size() > kMaxRareWorkers) {
        reader.Fail(reader.Field("RareWorkers"),
                    fmt::format("holds {} rare variants of worker '{}'; the rare pick weighs at most {}",
                                RareWorkers.size(), ID, kMaxRareWorkers));
    }
    reader.Read("EventWorkers", EventWorkers);
    reader.ReadSeconds("TimeWait", TimeWait);
    reader.Read("LuckyWorkers", LuckyWorkers);
}

}  // namespace game
