#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class Player_Qv;
class WorkerHouse_Qv;
class Worker_Qv;
class WorldButton_Qv;
class WorldRandomButton_Qv;
class WorldSellButton_Qv;
class WorldSkipWaitButton_Qv;

// One seat of a house: at most one worker, the buttons over it (sell for its owner, steal for anyone
// else, spin and skip for an egg), and whether it is locked or being stolen from. Its money pile, its
// saving, the sale, the theft and the egg's wait and spin join it with the producer, the saver and the
// egg.
class WorkerSlot_Qv : public engine::Component {
public:
    engine::Prefab workerTemplate;
    engine::Ref<engine::Transform> characterSlot;  // the seat
    engine::Ref<engine::Transform> movePoint;      // where arriving workers walk to
    engine::Ref<engine::Transform> vfxPoint;
    engine::Ref<WorldSellButton_Qv> sellButton;
    engine::Ref<WorldRandomButton_Qv> randomButton;
    engine::Ref<WorldSkipWaitButton_Qv> skipWaitButton;
    engine::Ref<WorldButton_Qv> stealButton;
    engine::Ref<WorkerHouse_Qv> House;  // set by the house
    bool OwnByPlayer = false;
    bool RandomByPlayer = false;  // nothing reads it
    std::string Id_House;         // the egg-wait key; none on bot slots
    bool IsLocked = false;
    bool IsStealing = false;
    bool IsSkipping = false;
    engine::Ref<Player_Qv> StealingPlayer;
    engine::Ref<Worker_Qv> worker;
    engine::Event<Worker_Qv&> OnSetWorker;
    engine::Event<Worker_Qv*> OnRemoveWorker;  // the worker let go for good

    bool HasWorker() const { return static_cast<bool>(worker); }
    // A worker can be taken: one still walking in cannot.
    bool Stealable() const;
    bool CanGetWorker() const { return !HasWorker() && !IsStealing && !IsLocked; }

    // Seats a fresh pooled worker of `data` at once; nothing for no data.
    void InitWorker(const WorkerData_Qv::Ptr& data);
    // The slot is the worker's from now on, before it arrives.
    void SetWorker(Worker_Qv& w);
    // The worker has arrived: the buttons for it and its seat.
    void WorkerEnter(Worker_Qv& w);
    // A worker that walked here has arrived; an egg's wait starts now.
    void SetTime(Worker_Qv& w);
    void SetOwner(bool isPlayer) { OwnByPlayer = isPlayer; }
    void SetLock(bool locked) { IsLocked = locked; }
    // The stolen worker was delivered elsewhere or has come back: the steal is over.
    void FinishSteal();
    // Recycles the seated worker; no money moves.
    void RemoveWorker();
    // The uncollected money of the slot's pile.
    foundation::BigNumber GetMoneyEarned() const;

protected:
    void Awake() override;
};

}  // namespace variant
