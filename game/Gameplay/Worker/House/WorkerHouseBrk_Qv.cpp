/*
 * Runs one house as a row of worker slots with their savers. The set-up methods give it an owner
 * and content: the player's house loads from its savers, a bot house gets a random draw spread
 * over frames. Queries filter `slots` by the slots' present state, so their results go stale once
 * a slot is filled or emptied. Steal ties these together by moving a carried worker into the first
 * free slot and closing the theft at the slot it came from.
 */
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/DateTime.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

namespace {
using foundation::BigNumber;

// The lower bound and the gap kept free at the top of a bot house's starting draw.
constexpr int kBotFillMin = 4;
constexpr int kBotFillKeepFree = 3;
}  // namespace

int WorkerHouseBrk_Qv::BotFillCount(int freeSlots) {
    // [4, free - 3) is empty or reversed for small houses: fill what there is, never more.
    const int low = std::min(kBotFillMin, freeSlots);
    // With the upper bound exclusive, 10 free slots give [4, 7), so 4 to 6 workers; 5 free give
    // [4, 5), so 4; 2 free give [2, 3), so 2. The low + 1 keeps the range from being empty, even
    // for 0 free slots, where it yields 0.
    const int high = std::max(low + 1, freeSlots - kBotFillKeepFree);
    return std::min(engine::Random::Range(low, high), freeSlots);
}

// Gives each slot the way back to its house. Entries of `slots` may be null, and the loops over it
// skip them.
void WorkerHouseBrk_Qv::Awake() {
    for (const auto& slot : slots) {
        if (slot) slot->House = this;
    }
}

// Hides the slot objects and resets name, type and toggler, but leaves the workers, the savers and
// OwnerBot as they are.
void WorkerHouseBrk_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    SetTogglerState(false);
    for (const auto& slot : slots) {
        if (slot) slot->gameObject().SetActive(false);
    }
}

void WorkerHouseBrk_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetTogglerState(true);
    for (const auto& saver : savers) {
        if (saver) saver->LoadPlayerData();
    }
}

// The worker list is taken by value because the coroutine goes on over later frames, when the
// caller's list may be gone.
engine::Routine WorkerHouseBrk_Qv::IEInitBotHouse(PlayerBotBrk_Qv& bot, DataList buyableWorkers) {
    // InitBot runs on the savers before the free slots are counted, so the draw below sees the
    // slots as it leaves them.
    for (const auto& saver : savers) {
        if (saver) saver->InitBot();
    }
    OwnerBot = &bot;
    type = HouseType::Bot_Qv;
    SetTogglerState(false);
    const std::vector<WorkerSlotBrk_Qv*> free = GetAvailableSlots();
    const int count = BotFillCount(static_cast<int>(free.size()));
    const std::vector<WorkerSlotBrk_Qv*> drawn =
        foundation::ListExtension::RandomElements(free, count, false);
    // Locks before the empty-list exit, so a bot house that starts without workers still gets its
    // barrier.
    StartRandomLock();
    if (buyableWorkers.empty()) {
        engine::Debug::LogWarningFormat(
            "[WorkerHouse] '{}' has no buyable workers; the bot house starts empty", name());
        co_return;
    }
    // The loop suspends after each slot, so Refs are held across frames instead of the raw
    // pointers, and each is tested again before use.
    std::vector<engine::Ref<WorkerSlotBrk_Qv>> toFill(drawn.begin(), drawn.end());
    for (const auto& slot : toFill) {
        const WorkerDataBrk_Qv::Ptr base = foundation::ListExtension::RandomElement(buyableWorkers);
        if (slot && base) InitBotSlot(*slot, base->GetRareWorker());
        co_await engine::EndOfFrame();
    }
}

void WorkerHouseBrk_Qv::SetName(const std::string& houseName) {
    if (nameText) {
        nameText->text = houseName;
    } else if (!warnedNoBoard) {
        warnedNoBoard = true;
        engine::Debug::LogWarning("House '" + name() + "' has no name board");
    }
}

void WorkerHouseBrk_Qv::RefreshBotWorker(const DataList& buyableWorkers) {
    const WorkerDataBrk_Qv::Ptr data = foundation::ListExtension::RandomElement(buyableWorkers);
    if (!data) return;
    // More than one, not at least one: the last free slot is kept open. With 3 free, two refreshes
    // fill two slots and the third replaces a random seated worker instead.
    if (AvailableCount() > 1) {
        InitBotSlot(*GetAvailableSlot(), data);
        return;
    }
    WorkerSlotBrk_Qv* slot = foundation::ListExtension::RandomElement(GetUsingSlots());
    if (!slot) return;
    // The old worker leaves before the new one is seated, as this slot was picked from those
    // already in use.
    slot->RemoveWorker();
    InitBotSlot(*slot, data);
}

void WorkerHouseBrk_Qv::InitBotSlot(WorkerSlotBrk_Qv& slot, const WorkerDataBrk_Qv::Ptr& data) {
    slot.InitWorker(data);
    slot.SetOwner(false);
    slot.SetLevel(kBotWorkerLevel);
}

// Backs the list queries. The result keeps the order of `slots` and holds borrowed pointers, so it
// should be used at once rather than stored.
std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::SlotsWhere(
    const std::function<bool(const WorkerSlotBrk_Qv&)>& predicate) const {
    std::vector<WorkerSlotBrk_Qv*> out;
    for (const auto& slot : slots) {
        if (slot && predicate(*slot)) out.push_back(slot.get());
    }
    return out;
}

WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::GetAvailableSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->CanGetWorker()) return slot.get();
    }
    return nullptr;
}

std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetAvailableSlots() const {
    return SlotsWhere([](const WorkerSlotBrk_Qv& slot) { return slot.CanGetWorker(); });
}

int WorkerHouseBrk_Qv::AvailableCount() const { return static_cast<int>(GetAvailableSlots().size()); }

bool WorkerHouseBrk_Qv::HasAvailableSlot() const { return GetAvailableSlot() != nullptr; }

std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetUsingSlots() const {
    return SlotsWhere([](const WorkerSlotBrk_Qv& slot) { return slot.HasWorker(); });
}

bool WorkerHouseBrk_Qv::HasWorker() const { return !GetUsingSlots().empty(); }

namespace {
// A slot without a worker, or whose worker has no data, counts as no match, so the predicate can
// take its argument by reference.
bool SeatedMatches(const WorkerSlotBrk_Qv& slot, const WorkerHouseBrk_Qv::DataPredicate& predicate) {
    const WorkerBrk_Qv* worker = slot.Worker_Qv();
    return worker && worker->Data && predicate(*worker->Data);
}
}  // namespace

bool WorkerHouseBrk_Qv::HasWorker(const DataPredicate& predicate) const {
    return !SlotsWhere([&](const WorkerSlotBrk_Qv& slot) { return SeatedMatches(slot, predicate); }).empty();
}

void WorkerHouseBrk_Qv::RemoveWorker(const DataPredicate& predicate) {
    const auto matching =
        SlotsWhere([&](const WorkerSlotBrk_Qv& slot) { return SeatedMatches(slot, predicate); });
    // At most one worker goes, the first in slot order, even when several match.
    if (!matching.empty()) matching.front()->RemoveWorker();
}

std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetStealableSlots() const {
    return SlotsWhere([](const WorkerSlotBrk_Qv& slot) { return slot.Stealable(); });
}

WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::BeStealedSlot() const {
    return foundation::ListExtension::FirstElement(
        SlotsWhere([](const WorkerSlotBrk_Qv& slot) { return static_cast<bool>(slot.StealingPlayer); }));
}

BigNumber WorkerHouseBrk_Qv::GetMoneyEarned() const {
    BigNumber sum;
    for (WorkerSlotBrk_Qv* slot : GetUsingSlots()) sum = sum + slot->GetMoneyEarned();
    return sum;
}

// Goes over every slot, whereas GetMoneyEarned asks just those with a worker; money left at a slot
// without one is cleared too.
void WorkerHouseBrk_Qv::ClearMoney() {
    for (const auto& slot : slots) {
        if (slot) slot->ClearMoney();
    }
}

bool WorkerHouseBrk_Qv::CanUnlockSlot() const {
    return std::any_of(savers.begin(), savers.end(),
                       [](const auto& saver) { return saver && saver->IsLocked(); });
}

void WorkerHouseBrk_Qv::UnlockNextSlot() { UnlockSlot(1); }

void WorkerHouseBrk_Qv::CheckShowTutorial() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!stealTutorial || !data) return;
    // Completing either tutorial is enough to stop the pointer from being shown.
    if (!data->IsCompleteStealTutorial() && !data->IsCompleteJumpTutorial()) stealTutorial->Show();
}

void WorkerHouseBrk_Qv::StopTutorial() {
    if (stealTutorial) stealTutorial->Hide();
}

// The carried check and the slot search both come before Pop, so a refusal for lack of room leaves
// the worker with the collector. After Pop the worker's data goes into the slot and the carried
// object is recycled.
bool WorkerHouseBrk_Qv::Steal(WorkerCollectorBrk_Qv& collector, bool isPlayer,
                              const std::string& characterID) {
    if (!collector.CollectedWorker) return false;
    WorkerSlotBrk_Qv* slot = GetAvailableSlot();
    if (!slot) {
        // The trigger calls this repeatedly while the player stands in a full house, so the timer
        // spaces out the notice. Testing isPlayer first keeps other callers from using up the
        // timer's turn.
        if (isPlayer && notifyTimer.Call()) GameNotice::Show(kFullSlotNotice);
        return false;
    }
    engine::Ref<CollectableWorker> carried = collector.Pop();
    auto* worker = dynamic_cast<WorkerBrk_Qv*>(carried.get());
    if (!worker || !worker->Data) {
        engine::Debug::LogErrorFormat("[WorkerHouse] '{}' was handed something that is not a worker", name());
        return false;
    }
    const WorkerDataBrk_Qv::Ptr data = worker->Data;
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    std::vector<engine::AnalyticsParameter> parameters{
        {"worker_id", data->ID},
        {"character_id", characterID},
        {"speed_", fmt::format("{}", player ? player->UpdateValueSpeed() : 0)}};
    const char* eventName = "steal_boss_complete";
    // A CurrentSlot means the worker was taken from a slot, whose theft is now finished as a
    // success. Without one the event stays steal_boss_complete.
    if (worker->CurrentSlot) {
        worker->CurrentSlot->FinishSteal(true);
        eventName = "steal_friend_complete";
    }
    if (slot->OwnByPlayer) data->Own();
    if (slot->saver) slot->saver->SetSaveTime(engine::DateTime::Now());
    slot->InitWorker(data);
    // Recycling comes last because CurrentSlot and Data are read from the worker above; from here
    // on only `data` and the parameters built from it are used.
    worker->Recycle();
    // Deliveries by others fill the slot just the same but touch neither the analytics, the
    // tutorial nor the steal count.
    if (isPlayer) {
        GameAnalytics::Log(eventName, std::move(parameters));

        StopTutorial();
        if (DataManagerBrk_Qv* dataManager = DataManagerBrk_Qv::Ins()) {
            dataManager->CompleteTutorial();
            dataManager->SetStealCount(dataManager->StealCount() + 1);
        }
    }
    return true;
}

WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::GetCheapestSlot() const {
    const auto used = GetUsingSlots();
    if (used.empty()) return nullptr;
    WorkerSlotBrk_Qv* cheapest = nullptr;
    for (WorkerSlotBrk_Qv* slot : used) {
        const WorkerBrk_Qv* worker = slot->Worker_Qv();
        if (!worker || !worker->Data) continue;
        // `cheapest` is only ever set to a slot that passed the check above, so its worker and
        // data can be dereferenced. The strict comparison keeps the first of equals: incomes 5, 3,
        // 3 give the second slot.
        if (!cheapest || worker->Data->Income < cheapest->Worker_Qv()->Data->Income) cheapest = slot;
    }
    return cheapest;
}

// Prefers a free slot and otherwise sells the worker with the lowest income to make room,
// returning that slot. The result is null when there is no player's house, or when it has neither
// a free slot nor a seated worker with data.
WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::AcquireAvailableSlot() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!home) return nullptr;
    if (WorkerSlotBrk_Qv* free = home->GetAvailableSlot()) return free;
    WorkerSlotBrk_Qv* cheapest = home->GetCheapestSlot();
    if (cheapest) cheapest->SellWorker();
    return cheapest;
}

// Adds up the Income in the seated workers' data, not the money waiting at the slots, which
// GetMoneyEarned gives.
BigNumber WorkerHouseBrk_Qv::GetTotalIncome() const {
    BigNumber total;
    for (WorkerSlotBrk_Qv* slot : GetUsingSlots()) {
        const WorkerBrk_Qv* worker = slot->Worker_Qv();
        if (worker && worker->Data) total = total + worker->Data->Income;
    }
    return total;
}

void WorkerHouseBrk_Qv::UnlockSlot(int slotCount) {
    // Zero or a negative count still unlocks one slot. Asking for 3 with 2 locked unlocks both and
    // ends quietly.
    int left = std::max(1, slotCount);
    for (const auto& saver : savers) {
        if (left == 0) return;
        if (saver && saver->IsLocked()) {
            saver->Unlock();
            --left;
        }
    }
}

void WorkerHouseBrk_Qv::StartRandomLock() {
    if (locker) {
        locker->RandLock();
    } else {
        engine::Debug::LogWarningFormat("[WorkerHouse] bot house '{}' has no locker to lock", name());
    }
}

void WorkerHouseBrk_Qv::SetTogglerState(bool state) {
    if (toggler) {
        toggler->SetState(state);
    } else if (!warnedNoToggler) {
        // The flag limits the warning to one per house, since each set-up step sets the toggler
        // again.
        warnedNoToggler = true;
        engine::Debug::LogWarning("House '" + name() + "' has no toggler group");
    }
}

}  // namespace game
