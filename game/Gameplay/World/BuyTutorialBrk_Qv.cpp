/*
 * Leads the player to the closest worker until the first one has been brought home. Start reads
 * the saved flag for this kind of world into needShow, Show and Stop change that switch later, and
 * Update reads it every frame to aim or clear the line. With no world or no data manager, needShow
 * keeps its default and the line stays empty until Show is called.
 */
#include "game/Gameplay/World/BuyTutorialBrk_Qv.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void BuyTutorialBrk_Qv::Start() {
    const auto world = CurrentWorld::Get();
    if (!world) return;
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data) {
        engine::Debug::LogWarning("[BuyTutorial] no data manager: the field guide stays off");
        return;
    }
    // The lava world has its own first-deposit flag; the roller and jump worlds share one.
    needShow = world->IsLvMode ? !data->IsCompleteStealTutorial() : !data->IsCompleteJumpTutorial();
}

void BuyTutorialBrk_Qv::Update() {
    if (!line) return;
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (needShow && generator && player) {
        // Empty references are dropped, so Nearest only gets workers that still exist.
        std::vector<WorkerBrk_Qv*> onField;
        for (const auto& worker : generator->workers) {
            if (worker) onField.push_back(worker.get());
        }
        if (WorkerBrk_Qv* nearest =
                HjExtension::TransformExtension::Nearest(onField, player->transform().position())) {
            // Keeps the last worker pointed at; clearing the line does not reset it.
            buyingWorker = nearest;
            line->SetTarget(&player->transform(), &nearest->transform());
            return;
        }
    }
    line->ClearTarget();
}

}  // namespace game
