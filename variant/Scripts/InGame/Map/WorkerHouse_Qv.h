#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/InGame/Map/HouseType.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
namespace game {
class TogglerGroup_Qv;
}

namespace variant {

class HouseLocker_Qv;
class PlayerBot_Qv;
class WorkerCollector_Qv;
class WorkerSlotSaver_Qv;
class WorkerSlot_Qv;

// A plot of a variant world that the room manager gives out at each load: to the player (his slots
// restored from the store) or to a bot (filled one slot a frame). It owns no per-frame logic; every
// slot query answers in the order of `slots`.
//
// For the bots: GetAvailableSlot/GetAvailableSlots to buy into, GetStealableSlots and BeStealedSlot to
// steal from and defend, GetCheapestSlot to make room, Steal to deliver a carried worker, locker to lock.
class WorkerHouse_Qv : public engine::Component {
public:
    static constexpr const char* kPlayerHouseName = "YOUR HOUSE";
    // A bot house starts with a number of workers drawn from [2, free - 3).
    static constexpr int kBotFillMin = 2;
    static constexpr int kBotFillSpare = 3;

    std::vector<engine::Ref<WorkerSlot_Qv>> slots;  // every search goes in this order
    std::vector<engine::Ref<WorkerSlotSaver_Qv>> savers;
    engine::Ref<HouseLocker_Qv> locker;
    engine::Ref<game::TogglerGroup_Qv> toggler;  // true: the player's look; false: empty or a bot's
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Transform> StartPoint;  // where the owner is placed and warped back to
    engine::Ref<engine::Transform> StealPoint;  // where a bot delivers a worker it carries
    engine::Prefab boosterGroup;                // made for the player's house
    engine::Ref<engine::Transform> boosterParent;
    HouseType type = HouseType::Empty;
    bool IsUsing = false;  // not used
    engine::Ref<PlayerBot_Qv> OwnerBot;
    // A carried worker was seated here, brought by "player" or "bot".
    static inline engine::Event<WorkerHouse_Qv&, const std::string&> OnDelivered;

    // Nobody's: no name, the plain look, the slots hidden.
    void Empty();
    void SetName(const std::string& houseName);
    const std::string& Name() const;
    // The player's: named, in the player's look, its slots restored from the store.
    void InitPlayerHouse();
    // A bot's: default locks, a lock of at least 15 s, and a few of `buyableWorkers`, one slot a frame.
    engine::Routine IEInitBotHouse(engine::Ref<PlayerBot_Qv> bot,
                                   std::vector<WorkerData_Qv::Ptr> buyableWorkers);
    // How many workers a bot house with `freeSlots` free slots starts with; a range that is empty or
    // reversed (5 free slots or fewer) is put in order.
    static int BotFillCount(int freeSlots);

    bool HasAvailableSlot() const { return GetAvailableSlot() != nullptr; }
    bool HasWorker() const { return !GetUsingSlots().empty(); }
    int AvailableCount() const { return static_cast<int>(GetAvailableSlots().size()); }
    WorkerSlot_Qv* GetAvailableSlot() const;
    std::vector<WorkerSlot_Qv*> GetAvailableSlots() const;
    std::vector<WorkerSlot_Qv*> GetUsingSlots() const;
    std::vector<WorkerSlot_Qv*> GetStealableSlots() const;
    WorkerSlot_Qv* BeStealedSlot() const;
    // The seated worker of the lowest price, the earliest on a tie.
    WorkerSlot_Qv* GetCheapestSlot() const;
    foundation::BigNumber GetMoneyEarned() const;
    foundation::BigNumber GetTotalIncome() const;

    void ClearMoney();
    // Seats the collector's worker in the first free slot; nothing when it carries none or every slot is
    // taken. `characterID` says who delivered it: "player" or "bot".
    void Steal(WorkerCollector_Qv& collector, const std::string& characterID);
    // A slot of the player's house for a reward: a free one, else the cheapest sold; null when neither.
    static WorkerSlot_Qv* AcquireAvailableSlot();

protected:
    void Awake() override;

private:
    void SetLook(bool playerLook);
    template <typename Test>
    std::vector<WorkerSlot_Qv*> SlotsWhere(Test test) const;
};

}  // namespace variant
