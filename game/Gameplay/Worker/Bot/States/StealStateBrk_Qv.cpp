/*
 * Carries out a theft from the player's house, from picking a slot to handing the worker to the
 * bot's collector. Each HandleLogic call tests the reasons to leave first, in order: locking the
 * base, lacking room at home, having nothing to steal. Only then does the bot walk, and once in
 * range it takes the worker and moves on to bringing it back.
 */
#include "game/Gameplay/Worker/Bot/States/StealStateBrk_Qv.h"

#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/BringBackStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/LockBaseStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/SellStateBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

namespace game::StealBot {

namespace {
constexpr float kStealWithin = 3.f;
}  // namespace

void StealStateBrk_Qv::RefreshSlot() {
    // A target that still holds a worker is kept, so the bot does not change direction between
    // calls; a new one is drawn only after the old one has been emptied.
    if (stealingSlot && stealingSlot->HasWorker()) return;
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    WorkerHouseBrk_Qv* playerHouse = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    stealingSlot =
        playerHouse ? foundation::ListExtension::RandomElement(playerHouse->GetStealableSlots()) : nullptr;
}

void StealStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseStateBrk_Qv>();
        return;
    }
    // Room is needed before stealing. A bot with no house also goes this way, and the sell state
    // passes it on to patrol.
    if (!bot.House || !bot.House->HasAvailableSlot()) {
        stateMachine->ChangeState<SellStateBrk_Qv>();
        return;
    }
    RefreshSlot();
    if (!bot.CanStealPlayer() || !stealingSlot) {
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
        return;
    }
    WorkerSlotBrk_Qv& slot = *stealingSlot;
    const engine::Vector3 target = slot.movePoint ? slot.movePoint->position() : slot.transform().position();
    if (!bot.MoveTo(target, kStealWithin)) return;
    WorkerBrk_Qv* worker = slot.Steal();
    // With no worker handed over, the bot stays in this state and the next call refreshes the
    // target.
    if (!worker) return;
    PlayerBotBrk_Qv::OnStealFromPlayer.Invoke(bot, *worker);
    GameNotice::Show(bot.Name + " is stealing your " + (worker->Data ? worker->Data->Name : std::string()));

    if (bot.workerCollector) bot.workerCollector->Collect(worker);
    stateMachine->ChangeState<BringBackStateBrk_Qv>();
    bot.InitTutorial();
}

}  // namespace game::StealBot
