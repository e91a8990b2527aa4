/*
 * Answers questions about a world's worker ladder from the saved purchases and the workers'
 * indexes: how far the player has come, what comes next and which workers a bot may buy.
 */
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"

#include <algorithm>

namespace game {

WorkerDataBrk_Qv::Ptr ListWorkerDataBrk_Qv::GetHighestBought() const {
    // Searched from the top down, so the first hit is the highest and unbought workers below it
    // don't matter.
    for (auto it = Datas.rbegin(); it != Datas.rend(); ++it) {
        if (*it && (*it)->IsBought()) return *it;
    }
    return Datas.empty() ? nullptr : Datas.front();
}

WorkerDataBrk_Qv::Ptr ListWorkerDataBrk_Qv::GetNextBuyWorker() const {
    const auto highest = GetHighestBought();
    if (!highest) return nullptr;
    const int last = static_cast<int>(Datas.size()) - 1;
    // The clamp keeps the top of the ladder in range: with 10 workers and Index 9 bought, the top
    // worker is returned again.
    return Datas[static_cast<size_t>(std::clamp(highest->Index + 1, 0, last))];
}

std::vector<WorkerDataBrk_Qv::Ptr> ListWorkerDataBrk_Qv::GetBotBuyableWorkers(int level) const {
    std::vector<WorkerDataBrk_Qv::Ptr> out;
    for (const auto& worker : Datas) {
        // Both ends count: level 3 with a gap of 2 gives the workers with Index 3, 4 and 5.
        if (worker && worker->Index >= level && worker->Index <= level + MaxLevelGap) out.push_back(worker);
    }
    return out;
}

void ListWorkerDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    reader.Read("rarity", rarity);
    reader.Read("IsMain", IsMain);
    reader.ReadGap("MaxLevelGap", MaxLevelGap);
}

}  // namespace game
