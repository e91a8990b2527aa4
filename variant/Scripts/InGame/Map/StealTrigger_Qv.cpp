/*
 * On each stay call, checks the house type and the carried worker, then hands the collector to the
 * house's Steal.
 */
#include "variant/Scripts/InGame/Map/StealTrigger_Qv.h"

#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {

void StealTrigger_Qv::OnPlayerStay(Player_Qv& player) {
    if (!workerHouse || workerHouse->type != HouseType::Player_Qv) return;
    WorkerCollector_Qv* collector = player.WorkerCollector_Qv();
    // This runs repeatedly while the player stays, so an empty-handed player must not reach Steal.
    if (collector && collector->CollectedWorker) workerHouse->Steal(*collector, kCharacterId);
}

}  // namespace variant
