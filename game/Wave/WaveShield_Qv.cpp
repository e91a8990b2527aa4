/*
 * Offers the stop-lava booster when a player enters, provided the remote switch is on, he has none
 * left and he is carrying a worker. OnCharacterEnter checks the switch and the stock;
 * CheckShowStopLava checks the player and his load before calling ShowStopLava.
 */
#include "game/Wave/WaveShield_Qv.h"

#include "engine/physics/CharacterController.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void WaveShield_Qv::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    if (!player) return;
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    // Without the remote data object, the switch's built-in default decides.
    if (!(remote ? remote->ShowStopLava : AppRemoteDatasBrk_Qv{}.ShowStopLava)) return;
    const BoosterManagerBrk_Qv* boosters = BoosterManagerBrk_Qv::Ins();
    if (!boosters || !boosters->stopLavaBooster || boosters->stopLavaBooster->Quantity() > 0) return;
    CheckShowStopLava(player->GetInstanceID());
}

void WaveShield_Qv::CheckShowStopLava(int instanceID) {
    GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    const PlayerBrk_Qv* player = gameplay ? gameplay->Player() : nullptr;
    // The ID ties the call to the gameplay manager's own player; another character with a
    // PlayerBrk_Qv gets no offer.
    if (!player || player->GetInstanceID() != instanceID) return;
    const WorkerCollectorBrk_Qv* collector = player->WorkerCollector();
    // The offer needs a collected worker for which BeStealed is false.
    if (!collector || !collector->CollectedWorker || collector->CollectedWorker->BeStealed()) return;
    if (BoosterManagerBrk_Qv* boosters = BoosterManagerBrk_Qv::Ins()) boosters->ShowStopLava();
}

}  // namespace game
