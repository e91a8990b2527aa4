#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/Datas/LuckyWorker.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class MoneyProducer_Qv;
class Player_Qv;
class WorkerHouse_Qv;
class Worker_Qv;
class WorldButton_Qv;
class WorldRandomButton_Qv;
class WorldSellButton_Qv;
class WorldSkipWaitButton_Qv;

// One seat of a house: at most one worker, the buttons over it (sell for its owner, steal for anyone
// else, skip and spin for an egg), the money pile under it, and whether it is locked or being stolen
// from. The slot saver persists the player's slots through OnSetWorker, OnRemoveWorker and the pile's
// own event; the slot writes only an egg's wait start (SaveTime).
//
// For the bots: a bot buys into a slot with Worker_Qv::MoveToSlot, makes room with RemoveWorker, steals
// with Steal (the worker comes back through Worker_Qv::BackToLastSlot or the delivery's FinishSteal).
class WorkerSlot_Qv : public engine::Component {
public:
    static constexpr double kSellShare = 0.5;
    static constexpr int kSpinSteps = 20;
    static constexpr const char* kSkipWaitLocation = "Skip_Wait";

    engine::Prefab workerTemplate;
    engine::Ref<engine::Transform> characterSlot;  // the seat
    engine::Ref<engine::Transform> movePoint;      // where arriving workers walk to, and bots stand
    engine::Ref<engine::Transform> vfxPoint;
    engine::Ref<MoneyProducer_Qv> moneyProducer;
    engine::Ref<WorldSellButton_Qv> sellButton;
    engine::Ref<WorldRandomButton_Qv> randomButton;
    engine::Ref<WorldSkipWaitButton_Qv> skipWaitButton;
    engine::Ref<WorldButton_Qv> stealButton;
    engine::Prefab vfxBegin;
    engine::Prefab skipTimeVfx;
    engine::AudioClipPtr sellSound;
    engine::AudioClipPtr spinSound;
    engine::AudioClipPtr finishSound;
    engine::Ref<WorkerHouse_Qv> House;  // set by the house
    bool OwnByPlayer = false;
    bool RandomByPlayer = false;  // not used
    std::string Id_House;         // the egg-wait key; none on bot slots
    bool IsLocked = false;
    bool IsStealing = false;
    bool IsSkipping = false;
    engine::Ref<Player_Qv> StealingPlayer;
    engine::Ref<Worker_Qv> worker;
    engine::Event<Worker_Qv&> OnSetWorker;
    engine::Event<Worker_Qv*> OnRemoveWorker;          // the worker let go for good; none after a steal
    engine::Event<const WorkerData_Qv&> OnPrizeDrawn;  // an egg's spin drew what it will seat

    // The player sold a worker (its data and what the sale paid, pile included).
    static inline engine::Event<const WorkerData_Qv&, const foundation::BigNumber&> OnPlayerSold;
    // An egg of the player's hatched into the worker now seated.
    static inline engine::Event<const WorkerData_Qv&> OnEggHatched;

    bool HasWorker() const { return static_cast<bool>(worker); }
    // A worker can be taken: one still walking in cannot, nor an egg that spins.
    bool Stealable() const;
    bool CanGetWorker() const { return !HasWorker() && !IsStealing && !IsLocked; }
    // The egg's spin is running.
    bool IsSpinning() const { return spinning; }

    // The egg-wait start: the smallest date-time when none is saved or the saved text is unreadable.
    engine::DateTime SaveTime() const;
    void SetSaveTime(const engine::DateTime& at);
    // Seconds an egg of `data` still waits here, never below 0.
    float RemainingWait(const WorkerData_Qv& data) const;

    // Seats a fresh pooled worker of `data` at once; nothing for no data.
    void InitWorker(const WorkerData_Qv::Ptr& data);
    // The slot is the worker's from now on, before it arrives.
    void SetWorker(Worker_Qv& w);
    // The worker has arrived: the buttons and the pile for it, and its seat.
    void WorkerEnter(Worker_Qv& w);
    void SetOwner(bool isPlayer);
    void SetLock(bool locked) { IsLocked = locked; }
    void SetID(const std::string& id) { Id_House = id; }

    // Sell button: half the price and the pile go to the world's money; the slot empties.
    void SellWorker();
    // Steal button: the player takes the worker into his carry slot.
    void StealWorker();
    // Hands the worker to a thief (none when empty); the saver keeps it until FinishSteal.
    Worker_Qv* Steal();
    // The stolen worker was delivered elsewhere or has come back: the steal is over, the pile is gone.
    void FinishSteal();
    // Recycles the seated worker; no money moves.
    void RemoveWorker();
    // The pile while the producer is active, else 0.
    foundation::BigNumber GetMoneyEarned() const;
    void ClearMoney();

    // --- The lucky egg ---
    // A worker that walked here arrived: an egg's wait starts now.
    void SetTime(Worker_Qv& w);
    // Skip button: a rewarded video makes the egg ready.
    void SkipWait();
    // Spin button.
    void RandomWorker();
    void StartLuckyBox();
    void ClearSpawn();
    void ShowWorker(const WorkerData_Qv::Ptr& data, bool finish);
    // Weighted by Ratio; the first entry when every weight is 0; null for an empty list.
    static const LuckyWorker* GetRandomLucky(const std::vector<LuckyWorker>& list);
    // The same draw with `roll` in [0, total) given.
    static const LuckyWorker* PickLucky(const std::vector<LuckyWorker>& list, int roll);

protected:
    void Awake() override;

private:
    void EggEnter(Worker_Qv& w);
    void EggReady();
    // An egg leaving the slot takes no count-down with it.
    static void CancelEggWait(Worker_Qv& w);
    void ButtonsOff();
    void ActivateProducer(bool on);
    engine::Routine IESpin(WorkerData_Qv::Ptr egg);

    bool spinning = false;
    mutable bool warnedSaveTime = false;
};

}  // namespace variant
