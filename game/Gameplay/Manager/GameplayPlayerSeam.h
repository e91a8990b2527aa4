#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class WorkerCollectorBrk_Qv;

// Where the gameplay manager reaches the player, who joins the boot scene on his own. Each event stands
// for the call named beside it; the player subscribes to them. Reads go to the player's object, found by
// its name, and answer what a game without a player is.
struct GameplayPlayerSeam {
    static constexpr const char* kPlayerName = "Player";

    // PlayerBrk_Qv::SetPosition(position, rotation).
    static inline engine::Event<const engine::Vector3&, const engine::Quaternion&> OnSetPosition;
    // PlayerBrk_Qv::Revive.
    static inline engine::Event<> OnRevive;
    // PlayerBrk_Qv::UpdateData: the outfit and equipment of the current mode.
    static inline engine::Event<> OnUpdateData;

    // The player's object, or null while there is none.
    static engine::GameObject* PlayerObject();
    // The player's worker collector, or null.
    static WorkerCollectorBrk_Qv* Collector();
    // The player carries a worker.
    static bool IsCarrying();
};

}  // namespace game
