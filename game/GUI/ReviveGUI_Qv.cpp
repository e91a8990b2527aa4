/*
 * Carries out the two answers to the revive offer, closing the popup first in both cases.
 * Accepting revives through the gameplay manager; refusing makes the player's collector drop its
 * load before the manager's WaveKillPosition runs.
 */
#include "game/GUI/ReviveGUI_Qv.h"

#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void ReviveGUI_Qv::Accept() {
    Close();
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->Revive();
}

void ReviveGUI_Qv::Deny() {
    Close();
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins(); player && player->WorkerCollector())
        player->WorkerCollector()->TryDrop();
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->WaveKillPosition();
}

}  // namespace game
