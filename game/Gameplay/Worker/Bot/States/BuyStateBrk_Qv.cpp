/*
 * Walks the bot to a buyable worker, collects it and hands over to the bring-back state. The
 * target is checked on each run, since it may be taken or pooled during the walk. Locking the
 * house goes first, then the wish to buy, then room at home.
 */
#include "game/Gameplay/Worker/Bot/States/BuyStateBrk_Qv.h"

#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/BringBackStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/LockBaseStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/SellStateBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

namespace game::StealBot {

namespace {
constexpr float kTakeWithin = 3.f;
// With one place available, 1 < 2 already sends the bot to sell.
constexpr int kRoomNeeded = 2;
}  // namespace

void BuyStateBrk_Qv::Enter() { RefreshWorker(); }

void BuyStateBrk_Qv::RefreshWorker() {
    const WorkerBrk_Qv* current = buyingWorker.get();
    if (current && !current->BeCollected && !current->IsInPool()) return;
    buyingWorker = Owner()->RandomBuyableWorker();
}

void BuyStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseStateBrk_Qv>();
        return;
    }
    RefreshWorker();
    // RefreshWorker can leave no target, so this test also guards the dereference below.
    if (!bot.NeedBuy || !buyingWorker) {
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
        return;
    }
    if (!bot.House || bot.House->AvailableCount() < kRoomNeeded) {
        stateMachine->ChangeState<SellStateBrk_Qv>();
        return;
    }
    WorkerBrk_Qv& worker = *buyingWorker;
    if (!bot.MoveTo(worker.transform().position(), kTakeWithin)) return;
    worker.SpawnWakeZone();
    if (bot.workerCollector) bot.workerCollector->Collect(&worker);
    // Outside a zone no trigger exit will follow to complete the taking, so it is done here.
    if (!bot.InStealZone) worker.StealSuccess();
    stateMachine->ChangeState<BringBackStateBrk_Qv>();
}

}  // namespace game::StealBot
