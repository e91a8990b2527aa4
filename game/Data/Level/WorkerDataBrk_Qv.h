#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Data/Level/RarityLava.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/Gameplay/Worker/Generator/SpawnConfigs.h"

namespace game {

class SkinDataBrk_Qv;

// One kind of worker: its place in the world's ladder, income, prices and variants.
class WorkerDataBrk_Qv : public foundation::BaseData {
public:
    using Ptr = std::shared_ptr<WorkerDataBrk_Qv>;

    // The rare pick has one weight for this worker and one for each of at most this many variants.
    static constexpr size_t kMaxRareWorkers = 4;

    std::shared_ptr<engine::Material> RainbowAvatar;
    std::string RebirthID;
    RarityLava Rarity = RarityLava::Common;
    WorkerQualityLava Quality = WorkerQualityLava::Normal;
    int Index = 0;
    int AdsPrice = 0;
    float WakeRange = 0.f;
    float Size = 1.f;
    bool IsMain = false;
    bool EventFlag = false;
    bool IsLucky = false;
    std::shared_ptr<SkinDataBrk_Qv> Skin;
    foundation::BigNumber Income;
    foundation::BigNumber UpgradePrice;
    foundation::BigNumber BonusMoney;
    game::SpawnConfigs SpawnConfigs;
    std::vector<Ptr> RareWorkers;
    std::vector<Ptr> EventWorkers;
    int TimeWait = 0;
    std::vector<Ptr> LuckyWorkers;

    static inline engine::Event<WorkerDataBrk_Qv&, int> OnUpdateBoughtCount;

    std::string OwnCountKey() const { return "worker_own_count_" + ID; }
    int OwnCount() const;
    void SetOwnCount(int value);
    bool IsBought() const;
    void Own();

    foundation::BigNumber GetIncome(int level) const;
    foundation::BigNumber SellPrice() const { return UpgradePrice * 0.5f; }
    std::vector<Ptr> NormalWorkers() const;
    Ptr GetEventWorker(int quality) const;
    // This worker or one of its rare variants, weighted 70, 15, 7, 5, 1 in list order.
    Ptr GetRareWorker();
    bool SameRebirth(const WorkerDataBrk_Qv& data) const { return RebirthID == data.RebirthID; }

    // Refuses more rare variants than the rare pick has weights for.
    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
