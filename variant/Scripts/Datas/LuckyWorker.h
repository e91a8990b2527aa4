#pragma once

#include <memory>

#include "engine/resources/DataReader.h"

namespace variant {

class WorkerData_Qv;

// One possible hatch of a lucky egg and its pick weight.
struct LuckyWorker {
    std::shared_ptr<WorkerData_Qv> luckyWorker;
    int Ratio = 0;

    void Deserialize(const engine::DataReader& reader);
};

}  // namespace variant
