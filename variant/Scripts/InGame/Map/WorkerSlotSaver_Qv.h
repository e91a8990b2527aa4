#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"

namespace engine {
class GameObject;
}

namespace variant {

class MoneyProducer_Qv;
class WorkerSlot_Qv;
class WorldButton_Qv;

// Keeps one slot of the player's house in the store: the seated worker, its pile and its lock, each
// written the moment it changes (no save pass), and restores them when the player's house is set up.
// Bot houses use the same savers only for their default locks; they read and write nothing.
class WorkerSlotSaver_Qv : public engine::Component {
public:
    static constexpr const char* kUnlockLocation = "unlock_slot";

    std::string ID;  // unique within the house; the same ids in every house
    bool defaultLock = false;
    engine::Ref<WorkerSlot_Qv> slot;
    engine::Ref<MoneyProducer_Qv> producer;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<WorldButton_Qv> unlockButton;
    std::string worldId;

    std::string WorkerKey() const { return "slot_worker_id_" + worldId + "_" + ID; }
    std::string MoneyKey() const { return "slot_worker_money_" + worldId + "_" + ID; }
    std::string LockKey() const { return "slot_locked_" + worldId + "_" + ID; }
    std::string TimeKey() const { return "slot_save_" + ID; }

    std::string WorkerID() const;
    void SetWorkerID(const std::string& id) const;
    bool IsLocked() const;
    void SetIsLocked(bool locked) const;
    foundation::BigNumber Money() const;
    void SetMoney(const foundation::BigNumber& money) const;

    void LoadPlayerData();
    void InitBot();
    void ClickUnlock();

protected:
    void Start() override;

private:
    void ShowLock(bool locked);

    engine::Subscription onSetWorker;
    engine::Subscription onRemoveWorker;
    engine::Subscription onPrizeDrawn;
    engine::Subscription onUpdateMoney;
};

}  // namespace variant
