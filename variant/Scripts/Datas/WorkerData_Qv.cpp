/*
 * Reads a worker from its asset, keeps its bought count in the store and draws between the worker
 * and its rarer variants. A purchase goes through SetBoughtCount, which saves and then announces;
 * IsBought and the draw both look at the same variant list.
 */
#include "variant/Scripts/Datas/WorkerData_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "game/Data/Level/SavedLevel.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"

namespace variant {
namespace {
// Here `count` is one past the highest value: with 8 rarities, 0 to 7 pass and 8 fails. The plain
// number is checked before it becomes an enum.
template <typename Enum>
void ReadEnum(const engine::DataReader& reader, const char* key, Enum& out, int count) {
    int value = static_cast<int>(out);
    reader.Read(key, value);
    if (value < 0 || value >= count) reader.Fail(reader.Field(key), "is out of range");
    out = static_cast<Enum>(value);
}
}  // namespace

void LuckyWorker::Deserialize(const engine::DataReader& reader) {
    reader.Read("luckyWorker", luckyWorker);
    reader.ReadCount("Ratio", Ratio);
}

int WorkerData_Qv::BoughtCount() const { return game::ReadSavedCount(bought_count_key()); }

// The store is written before the events, so a listener that reads the count back gets the new
// one.
void WorkerData_Qv::SetBoughtCount(int value) {
    engine::PlayerPrefs::SetInt(bought_count_key(), value);
    OnUpdateBoughtCount.Invoke(*this, value);
    OnBought.Invoke();
}

bool WorkerData_Qv::IsBought() const {
    if (BoughtCount() > 0) return true;
    return std::any_of(otherWorkers.begin(), otherWorkers.end(),
                       [](const Ptr& other) { return other && other->BoughtCount() > 0; });
}

// Gives null unless a shared_ptr already owns this worker.
WorkerData_Qv::Ptr WorkerData_Qv::Self() {
    return std::static_pointer_cast<WorkerData_Qv>(weak_from_this().lock());
}

WorkerData_Qv::Ptr WorkerData_Qv::GetRareData() {
    if (otherWorkers.empty()) return Self();
    // Logged once per worker object, not on each draw.
    if (otherWorkers.size() > kMaxOtherWorkers && !warnedExtraVariants) {
        warnedExtraVariants = true;
        engine::Debug::LogWarningFormat("[WorkerData] '{}' has {} variants; only the first {} are drawn", ID,
                                        otherWorkers.size(), kMaxOtherWorkers);
    }
    // With two variants the weights are 100, 20 and 10 of 130, so this worker comes up about 77%
    // of the time and the variants about 15% and 8%.
    foundation::WeightRandomizer<Ptr> pick;
    pick.AddItem(Self(), kRareWeights[0]);
    const size_t drawn = std::min(otherWorkers.size(), kMaxOtherWorkers);
    // Weight 0 belongs to this worker, so variant i takes weight i + 1; the cap on `drawn` keeps
    // that index inside the table.
    for (size_t i = 0; i < drawn; ++i) pick.AddItem(otherWorkers[i], kRareWeights[i + 1]);
    return pick.GetRandomItem();
}

void WorkerData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    ReadEnum(reader, "Rarity", Rarity, kRarityCount);
    ReadEnum(reader, "Quality", Quality, kWorkerQualityCount);
    ReadEnum(reader, "SizeRarity", SizeRarity, kRarityCount);
    reader.ReadCount("Index", Index);
    reader.ReadCount("AdsPrice", AdsPrice);
    reader.Read("Skin", Skin);
    reader.Read("Price", Price);
    reader.Read("Income", Income);
    reader.Read("BonusMoney", BonusMoney);
    reader.Read("SpawnConfigs", SpawnConfigs);
    reader.Read("otherWorkers", otherWorkers);
    reader.ReadSeconds("timeReady", timeReady);
    reader.Read("luckyWorkers", luckyWorkers);
}

}  // namespace variant
