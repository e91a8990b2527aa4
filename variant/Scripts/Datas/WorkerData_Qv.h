#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Gameplay/Pet/Rarity.h"
#include "game/Gameplay/Worker/Generator/SpawnConfigs.h"
#include "variant/Scripts/Datas/LuckyWorker.h"
#include "variant/Scripts/Datas/SizeRarity.h"
#include "variant/Scripts/Datas/WorkerQuality.h"

namespace variant {

class SkinData_Qv;

// One kind of conveyor worker: its place in the world's catalogue, prices, income, rarer variants and,
// for a lucky egg, what it hatches into. Its bought count lives in the store and is read on each access.
class WorkerData_Qv : public foundation::BaseData {
public:
    using Ptr = std::shared_ptr<WorkerData_Qv>;

    // The variant draw weighs this worker, then each variant in turn; a variant past the table has no
    // weight and is never drawn.
    static constexpr float kRareWeights[] = {100.f, 20.f, 10.f, 5.f, 1.f};
    static constexpr size_t kMaxOtherWorkers = std::size(kRareWeights) - 1;

    game::Rarity Rarity = game::Rarity::Common;
    WorkerQuality Quality = WorkerQuality::Normal;
    variant::SizeRarity SizeRarity = variant::SizeRarity::Common;
    int Index = 0;
    int AdsPrice = 0;
    std::shared_ptr<SkinData_Qv> Skin;
    foundation::BigNumber Price;
    foundation::BigNumber Income;
    foundation::BigNumber BonusMoney;
    game::SpawnConfigs SpawnConfigs;
    std::vector<Ptr> otherWorkers;  // in order of falling chance
    float timeReady = 0.f;          // a lucky egg's hatching time, seconds
    std::vector<LuckyWorker> luckyWorkers;

    // (worker, new count) on every write of the bought count, then OnBought.
    static inline engine::Event<WorkerData_Qv&, int> OnUpdateBoughtCount;
    static inline engine::Event<> OnBought;

    std::string bought_count_key() const { return "worker_bought_count_" + ID; }
    int BoughtCount() const;
    void SetBoughtCount(int value);
    // A bought variant counts for its base worker.
    bool IsBought() const;
    void BeBought() { SetBoughtCount(BoughtCount() + 1); }
    bool IsLuckyEgg() const { return luckyWorkers.size() >= 2; }

    // This worker or one of its variants, by the weight table.
    Ptr GetRareData();
    Ptr GetRandomData() { return GetRareData(); }

    // Refuses a rarity, quality or size step outside its enumeration.
    void Deserialize(const engine::DataReader& reader) override;

private:
    Ptr Self();
    bool warnedExtraVariants = false;
};

}  // namespace variant
