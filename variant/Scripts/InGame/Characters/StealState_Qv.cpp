/*
 * Runs a bot's raid on the player's house, one decision per HandleLogic call. While the bot
 * carries a worker, only the delivery runs. Otherwise the checks go in a fixed order: lock the
 * base, sell when home has no free slot, choose a target, then walk and take. stealingSlot
 * survives between calls, so a walk spread over many of them keeps one target.
 */
#include "variant/Scripts/InGame/Characters/StealState_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "variant/Scripts/InGame/Characters/LockBaseState_Qv.h"
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/SellState_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {
namespace {
constexpr float kStealReach = 3.f;
constexpr float kDeliverReach = 1.f;
constexpr const char* kBotID = "bot";

std::string WorkerName(const Worker_Qv& worker) { return worker.Data ? worker.Data->Name : std::string(); }
}  // namespace

WorkerHouse_Qv* StealState_Qv::StealingHouse() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}

void StealState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    if (bot.Carrying()) {
        Deliver(bot);
        return;
    }
    // Reached only with empty hands, so the full-house message is armed again for the next worker
    // carried home.
    warnedFull = false;
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState_Qv>();
        return;
    }
    if (!bot.House || !bot.House->HasAvailableSlot()) {
        stateMachine->ChangeState<SellState_Qv>();
        return;
    }
    // A target is kept as long as its slot holds a worker; drawing anew on each call would make
    // the bot change direction mid-walk. Without a player house it becomes null, and the check
    // below sends the bot on patrol.
    if (!stealingSlot || !stealingSlot->HasWorker()) {
        const WorkerHouse_Qv* house = StealingHouse();
        stealingSlot = house ? foundation::ListExtension::RandomElement(house->GetStealableSlots()) : nullptr;
    }
    if (!bot.CanStealPlayer() || !stealingSlot) {
        stateMachine->ChangeState<PatrolState_Qv>();
        return;
    }
    TakeWorker(bot);
}

// Called again on each pass until GoTo reports arrival; only then is the slot emptied and the
// worker handed to the collector.
void StealState_Qv::TakeWorker(PlayerBot_Qv& bot) {
    WorkerSlot_Qv& slot = *stealingSlot;
    const engine::Transform& point = slot.movePoint ? *slot.movePoint : slot.transform();
    if (!bot.GoTo(point.position(), kStealReach)) return;
    // Looked at again on arrival: another bot may have been first, or a fresh worker may still be walking
    // in, and a walking worker is not there to be taken.
    if (!slot.Stealable()) {
        // The state does not change here: with the target dropped, the next HandleLogic draws
        // another slot or leaves for patrol.
        stealingSlot.reset();
        return;
    }
    Worker_Qv* worker = slot.Steal();
    if (!worker || !bot.workerCollector) return;
    bot.ShowNotify(bot.Name + " is stealing your " + WorkerName(*worker));
    bot.workerCollector->Collect(worker);
    bot.InitTutorial();
}

void StealState_Qv::Deliver(PlayerBot_Qv& bot) {
    if (!bot.House) return;
    const engine::Transform& point = bot.House->StealPoint ? *bot.House->StealPoint : bot.House->transform();
    if (!bot.GoTo(point.position(), kDeliverReach)) return;
    // Data and name are read before the hand-over, which may empty the collector; the notice and
    // the event below still need them.
    const engine::Ref<Worker_Qv> carried = bot.workerCollector->CollectedWorker;
    const WorkerData_Qv::Ptr data = carried ? carried->Data : nullptr;
    const std::string name = carried ? WorkerName(*carried) : std::string();
    bot.House->Steal(*bot.workerCollector, kBotID);
    if (bot.Carrying()) {
        // A full house keeps the worker on the bot's head until a slot frees; nothing is told meanwhile.
        if (!warnedFull)
            engine::Debug::LogFormat("[Bot] {}: no free slot for {} at home; waiting", bot.Name, name);
        warnedFull = true;
        return;
    }
    bot.ShowNotify(bot.Name + " Stolen Your " + name);
    bot.DestroyTutorial();
    // Reached only once the hands are empty: the raid is over, and a later one must draw its own
    // target.
    bot.CanSteal = false;
    stealingSlot.reset();
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    if (gameplay && gameplay->RoomManager) gameplay->RoomManager->AddTimeSteal();
    if (data) PlayerBot_Qv::OnStealWorker.Invoke(bot, *data);
}

}  // namespace variant
