/*
 * Links a house's trigger volume to the player's collector: entering may open the more-slots
 * screen, and staying hands the carried worker to the house through Steal.
 */
#include "game/Gameplay/Worker/House/StealTriggerBrk_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GetMoreSlotGUI.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

namespace {
// Compares game objects, so a controller on another character yields null and both handlers ignore
// it.
PlayerBrk_Qv* PlayerOf(const engine::CharacterController& character) {
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player && &player->gameObject() == &character.gameObject() ? player : nullptr;
}

WorkerHouseBrk_Qv* PlayerHouse() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}
}  // namespace

void StealTriggerBrk_Qv::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = PlayerOf(character);
    if (!player || !player->WorkerCollector() || !player->WorkerCollector()->CollectedWorker) return;
    WorkerHouseBrk_Qv* home = PlayerHouse();
    // The offer needs a house with no free slot and at least one saver still locked; otherwise
    // there is nothing to unlock or no need to.
    if (!home || home->HasAvailableSlot() || !home->CanUnlockSlot()) return;
    HjExtension::GUI::GUIController::Ins().Open<GetMoreSlotGUI>();
}

void StealTriggerBrk_Qv::OnCharacterStay(engine::CharacterController& character) {
    PlayerBrk_Qv* player = PlayerOf(character);
    if (!player || !player->WorkerCollector() || !workerHouse) return;
    if (workerHouse.get() != PlayerHouse()) return;
    // Steal returns at once when nothing is carried, so it can be called on every stay. If the
    // house is full the worker stays carried, and a later call seats it once a slot is free.
    workerHouse->Steal(*player->WorkerCollector(), true, WorkerHouseBrk_Qv::kPlayerCharacterID);
}

}  // namespace game
