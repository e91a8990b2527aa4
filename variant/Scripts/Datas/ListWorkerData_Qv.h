#pragma once

#include <vector>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

// A world's ordered worker catalogue, cheapest first, and the progress rules the conveyor, the bots and
// the offers share. Every rule reads positions through the workers' `Index`, so an `Index` must be the
// worker's position in `Datas`; the first worker is where every rule starts.
class ListWorkerData_Qv : public foundation::ListBaseData<WorkerData_Qv> {
public:
    int MaxLevelGap = 0;  // how far past the highest bought worker the bots may buy

    // The last bought worker from position 1 on, else the first worker; null for an empty catalogue.
    WorkerData_Qv::Ptr GetHighestBought() const;
    // The worker after the highest bought one, clamped into the catalogue.
    WorkerData_Qv::Ptr GetNextBuyWorker() const;
    std::vector<WorkerData_Qv::Ptr> GetBotBuyableWorkers() const;
    bool CanBotBuy(const WorkerData_Qv& data) const;

    void Deserialize(const engine::DataReader& reader) override;

private:
    int HighestIndex() const;
};

}  // namespace variant
