/*
 * Sets up one house, searches its slots and seats workers delivered to it. Awake links the slots
 * to the house; a later call makes it empty, the player's or a bot's, which sets its type and look
 * and, for an owned house, lets the savers prepare the slots. The queries keep no lists between
 * calls: they walk `slots` afresh, so an answer holds just until a slot changes. Steal and
 * AcquireAvailableSlot build on these queries to seat a carried worker or to make room for a new
 * one.
 */
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {

void WorkerHouse_Qv::Awake() {
    for (const auto& slot : slots) {
        if (slot) slot->House = this;
    }
}

// --- Queries ---

template <typename Test>
std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::SlotsWhere(Test test) const {
    // Missing entries are dropped here, so callers can use each returned pointer without a null
    // test. The list is a snapshot taken at the time of the call.
    std::vector<WorkerSlot_Qv*> out;
    for (const auto& slot : slots) {
        if (slot && test(*slot)) out.push_back(slot.get());
    }
    return out;
}

WorkerSlot_Qv* WorkerHouse_Qv::GetAvailableSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->CanGetWorker()) return slot.get();
    }
    return nullptr;
}

std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetAvailableSlots() const {
    return SlotsWhere([](const WorkerSlot_Qv& s) { return s.CanGetWorker(); });
}
std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetUsingSlots() const {
    return SlotsWhere([](const WorkerSlot_Qv& s) { return s.HasWorker(); });
}
std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetStealableSlots() const {
    return SlotsWhere([](const WorkerSlot_Qv& s) { return s.Stealable(); });
}

WorkerSlot_Qv* WorkerHouse_Qv::BeStealedSlot() const {
    // A slot sets StealingPlayer once the player has taken its worker and clears it in
    // FinishSteal, so this finds a theft that is still under way. With several at once, the first
    // in slot order wins.
    const auto found = SlotsWhere([](const WorkerSlot_Qv& s) { return static_cast<bool>(s.StealingPlayer); });
    return found.empty() ? nullptr : found.front();
}

WorkerSlot_Qv* WorkerHouse_Qv::GetCheapestSlot() const {
    WorkerSlot_Qv* cheapest = nullptr;
    for (WorkerSlot_Qv* slot : GetUsingSlots()) {
        // A worker without Data has no price and is passed over, so `cheapest`, once set, has Data
        // to compare with. The strict comparison keeps the earlier slot: prices of 50, 20 and 20
        // give the second slot.
        if (!slot->worker->Data) continue;
        if (!cheapest || slot->worker->Data->Price < cheapest->worker->Data->Price) cheapest = slot;
    }
    return cheapest;
}

foundation::BigNumber WorkerHouse_Qv::GetMoneyEarned() const {
    foundation::BigNumber total;
    for (const auto& slot : slots) {
        if (slot) total += slot->GetMoneyEarned();
    }
    return total;
}

// Adds the Income in each seated worker's data, whether or not the slot's producer is running.
// GetMoneyEarned differs in this: a slot whose producer is off adds zero there.
foundation::BigNumber WorkerHouse_Qv::GetTotalIncome() const {
    foundation::BigNumber total;
    for (WorkerSlot_Qv* slot : GetUsingSlots()) {
        if (slot->worker->Data) total += slot->worker->Data->Income;
    }
    return total;
}

// --- Set-up ---

void WorkerHouse_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    OwnerBot.reset();
    SetLook(false);
    for (const auto& slot : slots) {
        if (slot) slot->gameObject().SetActive(false);
    }
}

void WorkerHouse_Qv::SetName(const std::string& houseName) {
    if (nameText) nameText->text = houseName;
}

const std::string& WorkerHouse_Qv::Name() const {
    // The method returns a reference, so a house without a label needs a lasting empty string to
    // refer to.
    static const std::string none;
    return nameText ? nameText->text : none;
}

void WorkerHouse_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetLook(true);
    for (const auto& saver : savers) {
        if (saver) saver->LoadPlayerData();
    }
    if (!boosterGroup) return;
    engine::Transform* parent = boosterParent ? boosterParent.get() : &transform();
    if (engine::GameObject* group = engine::Instantiate(boosterGroup, parent)) {
        // The local transform is reset so that the group sits exactly on its parent, whatever
        // position, turn or scale the prefab was saved with.
        group->transform().SetLocalPosition(engine::Vector3::zero);
        group->transform().SetLocalEulerAngles(engine::Vector3::zero);
        group->transform().SetLocalScale(engine::Vector3::one);
    }
}

int WorkerHouse_Qv::BotFillCount(int freeSlots) {
    // The upper bound is exclusive. With 10 free slots the range is [2, 7), so 2 to 6 workers.
    // With 5 it would be [2, 2), and `low + 1` widens it to [2, 3), so 2 workers. With 1 free slot
    // `low` drops to 1 and the result is 1; with none it is 0.
    const int low = std::min(kBotFillMin, freeSlots);
    const int high = std::max(low + 1, freeSlots - kBotFillSpare);
    return std::min(freeSlots, engine::Random::Range(low, high));
}

engine::Routine WorkerHouse_Qv::IEInitBotHouse(engine::Ref<PlayerBot_Qv> bot,
                                               std::vector<WorkerData_Qv::Ptr> buyableWorkers) {
    // The savers put the default locks in place first, so that the free slots are gathered below
    // with those locks already set.
    for (const auto& saver : savers) {
        if (saver) saver->InitBot();
    }
    OwnerBot = bot;
    type = HouseType::Bot_Qv;
    SetLook(false);
    std::vector<WorkerSlot_Qv*> free = GetAvailableSlots();
    const int count = BotFillCount(static_cast<int>(free.size()));
    const std::vector<WorkerSlot_Qv*> drawn = foundation::ListExtension::RandomElements(free, count, false);
    if (locker) locker->RandLock();
    // This test comes after the locks and the look, so a house without buyable workers is still
    // set up as a bot's. It also keeps RandomElement from being asked to pick from an empty list.
    if (buyableWorkers.empty()) {
        engine::Debug::LogWarningFormat("[WorkerHouse] '{}': no worker a bot can buy; the house stays empty",
                                        name());
        co_return;
    }
    // The routine gives up the frame after each seating and the house may be gone when it resumes,
    // so `self` is tested again on each round.
    const engine::Ref<WorkerHouse_Qv> self(this);
    for (WorkerSlot_Qv* chosen : drawn) {
        const engine::Ref<WorkerSlot_Qv> slot(chosen);
        if (!self || !slot) co_return;
        slot->InitWorker(foundation::ListExtension::RandomElement(buyableWorkers));
        slot->SetOwner(false);
        co_await engine::EndOfFrame();
    }
}

void WorkerHouse_Qv::ClearMoney() {
    for (const auto& slot : slots) {
        if (slot) slot->ClearMoney();
    }
}

void WorkerHouse_Qv::Steal(WorkerCollector_Qv& collector, const std::string& characterID) {
    Worker_Qv* carried = collector.CollectedWorker.get();
    // A worker that is no kind of worker cannot be seated anew: it stays carried.
    WorkerSlot_Qv* slot = carried && carried->Data ? GetAvailableSlot() : nullptr;
    if (!slot) return;
    // The worker is popped once a free slot is known; before that, a failed delivery leaves it
    // with the collector. Its data is copied out because the carried worker is recycled below, and
    // the slot spawns a fresh one from that data.
    const engine::Ref<Worker_Qv> worker = collector.Pop();
    const WorkerData_Qv::Ptr data = worker->Data;
    // The old slot is closed before the new one is filled. FinishSteal empties the pile and makes
    // a player slot's saver forget its worker; if both were the same slot, the reverse order would
    // wipe the worker just seated.
    if (WorkerSlot_Qv* from = worker->CurrentSlot.get()) from->FinishSteal();
    if (slot->OwnByPlayer) data->BeBought();
    slot->InitWorker(data);
    VariantAnalytics::LogWithMode("steal_worker_complete",
                                  {{"worker_id", data->ID}, {"character_id", characterID}});
    worker->Recycle();
    OnDelivered.Invoke(*this, characterID);
}

WorkerSlot_Qv* WorkerHouse_Qv::AcquireAvailableSlot() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    WorkerHouse_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!house) return nullptr;
    if (WorkerSlot_Qv* slot = house->GetAvailableSlot()) return slot;
    WorkerSlot_Qv* cheapest = house->GetCheapestSlot();
    // The sale pays the player as a normal one does and leaves the slot empty for the caller to
    // fill.
    if (cheapest) cheapest->SellWorker();
    return cheapest;
}

void WorkerHouse_Qv::SetLook(bool playerLook) {
    if (toggler) {
        toggler->SetState(playerLook);
    } else {
        engine::Debug::LogWarningFormat("[WorkerHouse] '{}' has no toggler; its look stays", name());
    }
}

}  // namespace variant
