/*
 * Sends an entering player to the arrival point by way of the gameplay manager, and does nothing
 * but warn when either is missing.
 */
#include "variant/Scripts/InGame/Map/TeleportGate_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

void TeleportGate_Qv::OnPlayerEnter(Player_Qv& /*player*/) {
    if (!pointTele) {
        // Each missing piece has its own flag, so it is logged once per gate and one warning does
        // not silence the other.
        if (!warnedNoPoint) {
            warnedNoPoint = true;
            engine::Debug::LogWarningFormat("[TeleportGate] '{}' has no arrival point; it sends nobody",
                                            name());
        }
        return;
    }
    GameplayManager_Qv* manager = GameplayManager_Qv::Ins();
    if (!manager) {
        if (!warnedNoManager) {
            warnedNoManager = true;
            engine::Debug::LogWarningFormat("[TeleportGate] '{}': no gameplay manager to place the player",
                                            name());
        }
        return;
    }
    // The entering player is not passed on; the manager is given just the destination.
    manager->SetPosition(*pointTele);
}

}  // namespace variant
