#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {
namespace {
// A bot house starts with a random number of workers in [2, free slots - 3), and locked for at least this.
constexpr int kFirstBotWorkers = 2;
constexpr int kBotFreeSlotsKept = 3;
constexpr float kMinBotLock = 15.f;

template <typename Test>
std::vector<WorkerSlot_Qv*> SlotsWhere(const std::vector<engine::Ref<WorkerSlot_Qv>>& slots, Test test) {
    std::vector<WorkerSlot_Qv*> out;
    for (const auto& slot : slots) {
        if (slot && test(*slot)) out.push_back(slot.get());
    }
    return out;
}
}  // namespace

std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetAvailableSlots() const {
    return SlotsWhere(slots, [](const WorkerSlot_Qv& s) { return s.CanGetWorker(); });
}

std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetUsingSlots() const {
    return SlotsWhere(slots, [](const WorkerSlot_Qv& s) { return s.HasWorker(); });
}

std::vector<WorkerSlot_Qv*> WorkerHouse_Qv::GetStealableSlots() const {
    return SlotsWhere(slots, [](const WorkerSlot_Qv& s) { return s.Stealable(); });
}

WorkerSlot_Qv* WorkerHouse_Qv::BeStealedSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->StealingPlayer) return slot.get();
    }
    return nullptr;
}

void WorkerHouse_Qv::Steal(WorkerCollector_Qv& collector, const std::string& characterID) {
    WorkerSlot_Qv* target = GetAvailableSlot();
    if (!collector.CollectedWorker || !target) return;
    const engine::Ref<Worker_Qv> carried = collector.Pop();
    Worker_Qv* worker = carried.get();
    if (!worker) return;
    if (WorkerSlot_Qv* from = worker->CurrentSlot.get()) from->FinishSteal();
    const WorkerData_Qv::Ptr data = worker->Data;
    if (data && target->OwnByPlayer) data->BeBought();
    target->InitWorker(data);
    VariantAnalytics::LogWithMode("steal_worker_complete", {{"worker_id", data ? data->ID : std::string()},
                                                            {"character_id", characterID}});
    worker->Recycle();
}

engine::Routine WorkerHouse_Qv::IEInitBotHouse(PlayerBot_Qv& bot,
                                               std::vector<WorkerData_Qv::Ptr> buyableWorkers) {
    // The slots' own default locks come with their savers; until then every bot slot is open.
    for (const auto& slot : slots) {
        if (slot) slot->SetOwner(false);
    }
    OwnerBot = bot;
    type = HouseType::Bot_Qv;
    SetLook(false);
    const std::vector<WorkerSlot_Qv*> free = GetAvailableSlots();
    const int count =
        engine::Random::Range(kFirstBotWorkers, static_cast<int>(free.size()) - kBotFreeSlotsKept);
    std::vector<engine::Ref<WorkerSlot_Qv>> drawn;
    for (WorkerSlot_Qv* slot : foundation::ListExtension::RandomElements(free, count, false))
        drawn.emplace_back(slot);
    if (locker) locker->Lock(engine::Random::Range(kMinBotLock, locker->baseLockTime));
    for (const auto& slot : drawn) {
        if (slot && !buyableWorkers.empty()) {
            slot->InitWorker(foundation::ListExtension::RandomElement(buyableWorkers));
            slot->SetOwner(false);
        }
        co_await engine::EndOfFrame();
    }
}

void WorkerHouse_Qv::Awake() {
    for (const auto& slot : slots) {
        if (slot) slot->House = this;
    }
}

WorkerSlot_Qv* WorkerHouse_Qv::GetAvailableSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->CanGetWorker()) return slot.get();
    }
    return nullptr;
}

foundation::BigNumber WorkerHouse_Qv::GetMoneyEarned() const {
    foundation::BigNumber total;
    for (const auto& slot : slots) {
        if (slot) total += slot->GetMoneyEarned();
    }
    return total;
}

void WorkerHouse_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    SetLook(false);
}

void WorkerHouse_Qv::SetName(const std::string& houseName) {
    if (nameText) nameText->text = houseName;
}

void WorkerHouse_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetLook(true);
    // The slot savers take this over when they join, restoring each slot from the store.
    for (const auto& slot : slots) {
        if (slot) slot->SetOwner(true);
    }
    if (!boosterGroup) return;
    engine::Transform* parent = boosterParent ? boosterParent.get() : &transform();
    if (engine::GameObject* group = engine::Instantiate(boosterGroup, parent)) {
        group->transform().SetLocalPosition(engine::Vector3::zero);
        group->transform().SetLocalEulerAngles(engine::Vector3::zero);
        group->transform().SetLocalScale(engine::Vector3::one);
    }
}

void WorkerHouse_Qv::SetLook(bool playerLook) {
    if (toggler) {
        toggler->SetState(playerLook);
    } else {
        engine::Debug::LogWarningFormat("[WorkerHouse] '{}' has no toggler; its look stays", name());
    }
}

}  // namespace variant
