#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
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
class WorkerSlot_Qv;

// A plot of a variant world that the room manager gives out at each load: to the player or to a bot.
// It owns no per-frame logic; it answers slot queries in the order of its slots. The slots' savers, the
// barrier lock and the bot owner join it with their own classes.
class WorkerHouse_Qv : public engine::Component {
public:
    static constexpr const char* kPlayerHouseName = "YOUR HOUSE";

    std::vector<engine::Ref<WorkerSlot_Qv>> slots;  // every search goes in this order
    engine::Ref<game::TogglerGroup_Qv> toggler;     // true: the player's look; false: empty or a bot's
    engine::Ref<HouseLocker_Qv> locker;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Transform> StartPoint;  // where the owner is placed and warped back to
    engine::Ref<engine::Transform> StealPoint;  // where a bot delivers a worker it carries
    engine::Prefab boosterGroup;                // made for the player's house
    engine::Ref<engine::Transform> boosterParent;
    HouseType type = HouseType::Empty;
    bool IsUsing = false;                // nothing reads it
    engine::Ref<PlayerBot_Qv> OwnerBot;  // bot houses only

    // Nobody's: no name, the plain look.
    void Empty();
    void SetName(const std::string& houseName);
    // The player's: named, in the player's look, with its booster group.
    void InitPlayerHouse();

    // A bot's: its slots get their default locks and a first few workers, one a frame.
    engine::Routine IEInitBotHouse(PlayerBot_Qv& bot, std::vector<WorkerData_Qv::Ptr> buyableWorkers);

    // The first slot that can take a worker; null when none can.
    WorkerSlot_Qv* GetAvailableSlot() const;
    bool HasWorker() const { return !GetUsingSlots().empty(); }
    bool HasAvailableSlot() const { return GetAvailableSlot() != nullptr; }
    int AvailableCount() const { return static_cast<int>(GetAvailableSlots().size()); }
    std::vector<WorkerSlot_Qv*> GetAvailableSlots() const;
    std::vector<WorkerSlot_Qv*> GetUsingSlots() const;
    std::vector<WorkerSlot_Qv*> GetStealableSlots() const;
    // The first slot whose worker the player is carrying off; null when none.
    WorkerSlot_Qv* BeStealedSlot() const;
    // Seats the collector's worker in the first free slot; nothing when it carries none or all are taken.
    // `characterID` says who delivered it: "player" or "bot".
    void Steal(WorkerCollector_Qv& collector, const std::string& characterID);
    // The uncollected money of every slot's pile.
    foundation::BigNumber GetMoneyEarned() const;

protected:
    void Awake() override;

private:
    void SetLook(bool playerLook);
};

}  // namespace variant
