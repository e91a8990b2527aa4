/*
 * Reports how many slots of the player's house hold a worker, counted afresh at each call.
 */
#include "content/Builders/WorkerSeatTally.h"

#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace content {

void DescribeWorkerSeats(std::vector<std::pair<std::string, std::string>>& out) {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    int seated = 0;
    if (house) {
        // An empty slot pointer counts as no worker; without a manager or a house the total stays
        // 0.
        for (const auto& slot : house->slots) seated += slot && slot->HasWorker() ? 1 : 0;
    }
    out.emplace_back("seated", std::to_string(seated));
}

}  // namespace content
