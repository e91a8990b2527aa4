/*
 * Relays enter and exit calls to listeners before updating the stored player, so an exit listener
 * can still read the leaving one from stayingPlayer().
 */
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace variant {

void PlayerTriggerArea_Qv::OnPlayerEnter(Player_Qv& player) {
    OnPlayerEnterEvent.Invoke(player);
    staying = player;
}

void PlayerTriggerArea_Qv::OnPlayerExit(Player_Qv& player) {
    OnPlayerExitEvent.Invoke(player);
    staying.reset();
}

}  // namespace variant
