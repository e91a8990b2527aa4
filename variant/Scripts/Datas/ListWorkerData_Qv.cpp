/*
 * Derives shop progress from which workers are bought: the highest bought one sets the next worker
 * to buy and the window open to bots. Nothing is cached, so each call scans the catalogue again
 * and follows the latest purchase.
 */
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/Scripts/Extensions/ListExtension.h"

namespace variant {

WorkerData_Qv::Ptr ListWorkerData_Qv::GetHighestBought() const {
    // Walks down from the end and stops before position 0: with four workers it tests 3, 2, 1. The
    // first worker needs no test, being the fallback.
    for (size_t i = Datas.size(); i-- > 1;) {
        if (Datas[i] && Datas[i]->IsBought()) return Datas[i];
    }
    return Datas.empty() ? nullptr : Datas.front();
}

int ListWorkerData_Qv::HighestIndex() const {
    const auto highest = GetHighestBought();
    return highest ? highest->Index : 0;
}

WorkerData_Qv::Ptr ListWorkerData_Qv::GetNextBuyWorker() const {
    const auto highest = GetHighestBought();
    engine::Debug::Log("HIghest: " + (highest ? highest->ID : std::string("-")));
    return foundation::ListExtension::GetElementClamp(Datas, (highest ? highest->Index : 0) + 1);
}

std::vector<WorkerData_Qv::Ptr> ListWorkerData_Qv::GetBotBuyableWorkers() const {
    const int low = HighestIndex();
    // Both ends count: highest index 2 with a gap of 3 gives workers 2 to 5.
    const int high = low + MaxLevelGap;
    std::vector<WorkerData_Qv::Ptr> buyable;
    for (const auto& worker : Datas) {
        if (worker && worker->Index >= low && worker->Index <= high) buyable.push_back(worker);
    }
    return buyable;
}

// Checks the upper limit only, so workers below the highest bought one pass here though
// GetBotBuyableWorkers leaves them out.
bool ListWorkerData_Qv::CanBotBuy(const WorkerData_Qv& data) const {
    return data.Index <= HighestIndex() + MaxLevelGap;
}

void ListWorkerData_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    reader.ReadGap("MaxLevelGap", MaxLevelGap);
}

}  // namespace variant
