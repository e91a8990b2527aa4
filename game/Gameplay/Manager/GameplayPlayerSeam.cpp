/*
 * Looks the player up by object name on each call and keeps no pointer, so the answers follow the
 * scene as it is now, and a missing player reads as null or as not carrying.
 */
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"

#include "engine/core/GameObject.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

engine::GameObject* GameplayPlayerSeam::PlayerObject() { return engine::GameObject::Find(kPlayerName); }

WorkerCollectorBrk_Qv* GameplayPlayerSeam::Collector() {
    engine::GameObject* player = PlayerObject();
    return player ? player->GetComponentInChildren<WorkerCollectorBrk_Qv>() : nullptr;
}

bool GameplayPlayerSeam::IsCarrying() {
    const WorkerCollectorBrk_Qv* collector = Collector();
    return collector && collector->CollectedWorker;
}

}  // namespace game
