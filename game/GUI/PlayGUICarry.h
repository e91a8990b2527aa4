#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

// The play screens' drop and teleport controls: shown while the player carries a worker he has not yet
// stolen for good.
struct PlayGUICarry {
    static bool CarriesUnstolenWorker(const PlayerBrk_Qv* player) {
        const WorkerCollectorBrk_Qv* collector = player ? player->WorkerCollector() : nullptr;
        return collector && collector->CollectedWorker && !collector->CollectedWorker->BeStealed();
    }
    static void Show(const engine::Ref<engine::GameObject>& dropButton,
                     const engine::Ref<engine::GameObject>& teleButton) {
        const bool show = CarriesUnstolenWorker(PlayerBrk_Qv::Ins());
        if (dropButton) dropButton->SetActive(show);
        if (teleButton) teleButton->SetActive(show);
    }
};

}  // namespace game
