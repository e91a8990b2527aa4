#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

#include "engine/core/Debug.h"

namespace game {

void WorkerHouseBrk_Qv::Awake() {}

void WorkerHouseBrk_Qv::Empty() {
    SetName("");
    type = HouseType::Empty;
    SetTogglerState(false);
}

void WorkerHouseBrk_Qv::InitPlayerHouse() {
    SetName(kPlayerHouseName);
    type = HouseType::Player_Qv;
    SetTogglerState(true);
}

engine::Routine WorkerHouseBrk_Qv::IEInitBotHouse(PlayerBotBrk_Qv&, DataList) {
    type = HouseType::Bot_Qv;
    SetTogglerState(false);
    co_return;
}

void WorkerHouseBrk_Qv::SetName(const std::string& houseName) {
    if (nameText) {
        nameText->text = houseName;
    } else if (!warnedNoBoard) {
        warnedNoBoard = true;
        engine::Debug::LogWarning("House '" + name() + "' has no name board");
    }
}

void WorkerHouseBrk_Qv::RefreshBotWorker(const DataList&) {}
void WorkerHouseBrk_Qv::InitBotSlot(WorkerSlotBrk_Qv&, const WorkerDataBrk_Qv::Ptr&) {}

WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::GetAvailableSlot() const { return nullptr; }
std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetAvailableSlots() const { return {}; }
int WorkerHouseBrk_Qv::AvailableCount() const { return 0; }
bool WorkerHouseBrk_Qv::HasAvailableSlot() const { return false; }
std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetUsingSlots() const { return {}; }
bool WorkerHouseBrk_Qv::HasWorker() const { return false; }
bool WorkerHouseBrk_Qv::HasWorker(const DataPredicate&) const { return false; }
void WorkerHouseBrk_Qv::RemoveWorker(const DataPredicate&) {}
std::vector<WorkerSlotBrk_Qv*> WorkerHouseBrk_Qv::GetStealableSlots() const { return {}; }
WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::BeStealedSlot() const { return nullptr; }
foundation::BigNumber WorkerHouseBrk_Qv::GetMoneyEarned() const { return {}; }
void WorkerHouseBrk_Qv::ClearMoney() {}
bool WorkerHouseBrk_Qv::CanUnlockSlot() const { return false; }
void WorkerHouseBrk_Qv::UnlockNextSlot() {}
void WorkerHouseBrk_Qv::CheckShowTutorial() {}
void WorkerHouseBrk_Qv::StopTutorial() {}
bool WorkerHouseBrk_Qv::Steal(WorkerCollectorBrk_Qv&, bool, const std::string&) { return false; }
WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::GetCheapestSlot() const { return nullptr; }
WorkerSlotBrk_Qv* WorkerHouseBrk_Qv::AcquireAvailableSlot() { return nullptr; }
foundation::BigNumber WorkerHouseBrk_Qv::GetTotalIncome() const { return {}; }
void WorkerHouseBrk_Qv::UnlockSlot(int) {}

void WorkerHouseBrk_Qv::SetTogglerState(bool state) {
    if (toggler) {
        toggler->SetState(state);
    } else if (!warnedNoToggler) {
        warnedNoToggler = true;
        engine::Debug::LogWarning("House '" + name() + "' has no toggler group");
    }
}

}  // namespace game
