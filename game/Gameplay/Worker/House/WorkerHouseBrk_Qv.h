#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseType.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace game {

class HouseLockerBrk_Qv;
class PlayerBotBrk_Qv;
class TogglerGroup_Qv;
class TutorialPointBrk_Qv;
class WorkerCollectorBrk_Qv;
class WorkerSlotBrk_Qv;
class WorkerSlotSaverBrk_Qv;

// One house plot of a world scene. The world manager empties every house at load, then makes one the
// player's and some the bots'; the toggler group shows which (state 1 for the player's house). "First"
// in every slot query means first in `slots` order.
class WorkerHouseBrk_Qv : public engine::Component {
public:
    static constexpr const char* kPlayerHouseName = "YOUR HOUSE";
    static constexpr const char* kFullSlotNotice = "Full slot!";
    static constexpr const char* kPlayerCharacterID = "player";
    static constexpr const char* kBotCharacterID = "bot";
    static constexpr int kBotWorkerLevel = 10;

    using DataList = std::vector<WorkerDataBrk_Qv::Ptr>;
    using DataPredicate = std::function<bool(const WorkerDataBrk_Qv&)>;

    std::vector<engine::Ref<WorkerSlotBrk_Qv>> slots;
    std::vector<engine::Ref<WorkerSlotSaverBrk_Qv>> savers;
    engine::Ref<HouseLockerBrk_Qv> locker;
    engine::Ref<TogglerGroup_Qv> toggler;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<TutorialPointBrk_Qv> stealTutorial;
    foundation::FixedCooldownTimer notifyTimer;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> StealPoint;
    HouseType type = HouseType::Empty;
    engine::Ref<PlayerBotBrk_Qv> OwnerBot;
    // Only stored; nothing reads it.
    bool IsUsing = false;

    // Set-up by the world manager.
    void Empty();
    void InitPlayerHouse();
    // Runs over frames: one drawn slot fills per frame.
    engine::Routine IEInitBotHouse(PlayerBotBrk_Qv& bot, DataList buyableWorkers);
    void SetName(const std::string& houseName);
    void RefreshBotWorker(const DataList& buyableWorkers);
    // Bot workers always show level-10 prices and income.
    void InitBotSlot(WorkerSlotBrk_Qv& slot, const WorkerDataBrk_Qv::Ptr& data);

    // Slot queries.
    WorkerSlotBrk_Qv* GetAvailableSlot() const;
    std::vector<WorkerSlotBrk_Qv*> GetAvailableSlots() const;
    int AvailableCount() const;
    bool HasAvailableSlot() const;
    std::vector<WorkerSlotBrk_Qv*> GetUsingSlots() const;
    bool HasWorker() const;
    bool HasWorker(const DataPredicate& predicate) const;
    void RemoveWorker(const DataPredicate& predicate);
    std::vector<WorkerSlotBrk_Qv*> GetStealableSlots() const;
    WorkerSlotBrk_Qv* BeStealedSlot() const;
    // Only active piles count.
    foundation::BigNumber GetMoneyEarned() const;
    void ClearMoney();
    bool CanUnlockSlot() const;
    void UnlockNextSlot();

    // The guide pointer to this house while the first theft is still to come.
    void CheckShowTutorial();
    void StopTutorial();

    // Delivers the collector's worker into the first free slot; a full house refuses and the worker
    // stays carried. Returns whether the worker was seated.
    bool Steal(WorkerCollectorBrk_Qv& collector, bool isPlayer, const std::string& characterID);

    // Operations no rule of the game calls.
    WorkerSlotBrk_Qv* GetCheapestSlot() const;
    // Works on the player's house whatever house it is called on.
    WorkerSlotBrk_Qv* AcquireAvailableSlot();
    foundation::BigNumber GetTotalIncome() const;
    void UnlockSlot(int slotCount);

    // How many of `freeSlots` a bot house starts with: 4 up to 3 short of them, never more than there are.
    static int BotFillCount(int freeSlots);

protected:
    void Awake() override;

private:
    std::vector<WorkerSlotBrk_Qv*> SlotsWhere(
        const std::function<bool(const WorkerSlotBrk_Qv&)>& predicate) const;
    void StartRandomLock();
    void SetTogglerState(bool state);
    bool warnedNoToggler = false;
    bool warnedNoBoard = false;
};

}  // namespace game
