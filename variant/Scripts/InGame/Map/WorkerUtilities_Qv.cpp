#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {
namespace {
// From the tenth worker on, the highest bought one may be offered again.
constexpr int kRepeatFrom = 10;
}  // namespace

void WorkerUtilities_Qv::Start() {
    timer.emplace(baseTime);
    timer->ResetNextTime();
}

bool WorkerUtilities_Qv::Qualifies(int index, int highest) const {
    const int low = highest - (highest >= kRepeatFrom ? 1 : 0);
    return low < index && index <= highest + maxGap;
}

void WorkerUtilities_Qv::CheckShowMissWorker(const WorkerData_Qv::Ptr& data) {
    if (!data || !timer || !timer->Call()) return;
    if (AppRemoteDatas_Qv::Current().ReviewConfig) return;
    const auto world = WorldLoader_Qv::CurrentWorld();
    const auto highestBought = world && world->Workers ? world->Workers->GetHighestBought() : nullptr;
    const int highest = highestBought ? highestBought->Index : 0;
    engine::Debug::LogFormat("Check: {} {}", data->Index, highest);
    if (!Qualifies(data->Index, highest)) return;
    // A qualifying worker is offered here through the missing-worker popup once the popup joins.
}

}  // namespace variant
