/*
 * Paces offers of passed-up workers with one cooldown timer. Start creates the timer, and until
 * then both the check and the close handler return at once. A check that passes the timer, config
 * and range tests opens the popup, whose close callback sets the next wait.
 */
#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"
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

// With highest 12 and maxGap 3, indexes 12 to 15 pass; with highest 9, only 10 to 12 do.
bool WorkerUtilities_Qv::Qualifies(int index, int highest) const {
    const int low = highest - (highest >= kRepeatFrom ? 1 : 0);
    return low < index && index <= highest + maxGap;
}

void WorkerUtilities_Qv::CheckShowMissWorker(const WorkerData_Qv::Ptr& data) {
    if (!data || !timer || !timer->Call()) return;
    if (AppRemoteDatas_Qv::Current().ReviewConfig) return;
    const auto world = WorldLoader_Qv::CurrentWorld();
    const auto highestBought = world && world->Workers ? world->Workers->GetHighestBought() : nullptr;
    // With nothing bought yet this is 0, so indexes 1 to maxGap qualify.
    const int highest = highestBought ? highestBought->Index : 0;
    engine::Debug::LogFormat("Check: {} {}", data->Index, highest);
    if (!Qualifies(data->Index, highest)) return;
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GetMissingGUI_Qv>();
    if (!popup) return;
    popup->SetData(data, engine::WeakBind(this, &WorkerUtilities_Qv::OnOfferClosed));
}

void WorkerUtilities_Qv::OnOfferClosed(bool completed) {
    if (!timer) return;
    // Rebuilt from baseTime, so growth is linear: with 60 and 30, the second refusal gives 120. A
    // completed offer keeps the count and delay.
    if (!completed) {
        ++rejectCount;
        timer->timeDelay = baseTime + increaseTime * static_cast<float>(rejectCount);
    }
    // The next offer waits a full delay from this close.
    timer->ResetNextTime();
}

}  // namespace variant
