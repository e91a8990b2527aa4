/*
 * Chooses a worker from the spawner's buyable list, walks the bot to it and moves it into a slot
 * of the bot's house. The checks are repeated on every logic step, because the base, the worker or
 * the house may change during the walk. Locking the base takes precedence over buying. The chosen
 * worker is kept between steps, so the bot holds one goal until that worker is gone or bought.
 */
#include "variant/Scripts/InGame/Characters/BuyState_Qv.h"

#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "variant/Scripts/InGame/Characters/LockBaseState_Qv.h"
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/SellState_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {
namespace {
constexpr float kBuyReach = 3.f;
// One free slot is kept: the house must still have room for a worker stolen on the way.
constexpr int kFreeSlotsKept = 1;
}  // namespace

bool BuyState_Qv::StillOnTheBelt(const Worker_Qv* worker) {
    return worker && !worker->isBought && !worker->IsInPool();
}

void BuyState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState_Qv>();
        return;
    }
    // A worker bought or pooled during the walk is replaced within the same step; without a
    // spawner the choice is null and the bot goes on patrol.
    if (!StillOnTheBelt(buyingWorker.get())) {
        const WorkerGenerator_Qv* spawner = WorkerGenerator_Qv::Ins();
        buyingWorker =
            spawner ? foundation::ListExtension::RandomElement(spawner->botBuyableWorkers) : nullptr;
    }
    if (!bot.NeedBuy || !buyingWorker) {
        stateMachine->ChangeState<PatrolState_Qv>();
        return;
    }
    // With one slot kept, 2 free slots still allow a purchase, while 1 free slot leads to selling.
    if (!bot.House || bot.House->AvailableCount() <= kFreeSlotsKept) {
        stateMachine->ChangeState<SellState_Qv>();
        return;
    }
    Worker_Qv& worker = *buyingWorker;
    if (!bot.GoTo(worker.transform().position(), kBuyReach)) return;
    WorkerSlot_Qv* slot = bot.House->GetAvailableSlot();
    if (!slot) return;
    // Taken before the move, so the event below reports the data the worker had on the belt.
    const WorkerData_Qv::Ptr data = worker.Data;
    worker.MoveToSlot(*slot);
    bot.CompleteBuy();
    buyingWorker.reset();
    if (data) PlayerBot_Qv::OnBuyWorker.Invoke(bot, *data);
}

}  // namespace variant
