#pragma once

#include <memory>
#include <vector>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Data/Level/RarityLava.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// A world's worker ladder, lowest first: the worker at position i has Index i.
class ListWorkerDataBrk_Qv : public foundation::ListBaseData<WorkerDataBrk_Qv> {
public:
    RarityLava rarity = RarityLava::Common;
    bool IsMain = false;
    int MaxLevelGap = 0;

    // Null for an empty ladder; callers check.
    WorkerDataBrk_Qv::Ptr GetHighestBought() const;
    WorkerDataBrk_Qv::Ptr GetNextBuyWorker() const;
    std::vector<WorkerDataBrk_Qv::Ptr> GetBotBuyableWorkers(int level) const;
    bool CanBotBuy(int level, const WorkerDataBrk_Qv& worker) const {
        return worker.Index <= level + MaxLevelGap;
    }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
