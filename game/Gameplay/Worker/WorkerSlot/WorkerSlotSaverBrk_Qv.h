#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "foundation/Scripts/Common/BigNumber.h"

namespace engine {
class GameObject;
}

namespace game {

class WorkerSlotBrk_Qv;
class MoneyProducerBrk_Qv;
class WorldButtonBrk_Qv;
class WorkerBrk_Qv;

// Keeps one slot of the player's house in the store (its worker, pile, lock, enter time and level, each
// written the moment it changes) and handles the slot's lock. Bot houses' savers stay unbound and keep
// their slot in memory: unbound keys have no world part, so every bot house would share them.
class WorkerSlotSaverBrk_Qv : public engine::Component {
public:
    static constexpr const char* kWorkerIdPrefix = "slot_worker_id_";
    static constexpr const char* kMoneyPrefix = "slot_worker_money_";
    static constexpr const char* kLockedPrefix = "slot_locked_";
    static constexpr const char* kEnterTimePrefix = "enter_slot_time_";
    static constexpr const char* kLevelPrefix = "slot_level_";

    std::string ID;
    bool defaultLock = false;
    foundation::BigNumber UnlockPrice;
    engine::Ref<WorkerSlotBrk_Qv> slot;
    engine::Ref<MoneyProducerBrk_Qv> producer;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<WorldButtonBrk_Qv> unlockButton;
    // Bound by LoadPlayerData; empty until then.
    std::string worldId;

    // prefix + worldId + "_" + ID
    std::string Key(const char* prefix) const { return prefix + worldId + "_" + ID; }

    std::string WorkerID() const;
    void SetWorkerID(const std::string& value);
    foundation::BigNumber Money() const;
    void SetMoney(const foundation::BigNumber& value);
    bool IsLocked() const;
    void SetIsLocked(bool value);
    engine::DateTime SaveTime() const;
    void SetSaveTime(const engine::DateTime& value);
    int CurrentLevel() const;
    void SetCurrentLevel(int value);

    void LoadPlayerData();
    void InitBot();
    void SetPlayer(bool isPlayer);
    void SetLock(bool value);
    void ClickUnlock();
    void Unlock();
    void SetWorker(const WorkerBrk_Qv& worker);
    void RemoveWorker();
    void OnUpdateMoney(const foundation::BigNumber& money);
    // Seconds of `totalTime` still to wait since SaveTime; never more than totalTime, never below 0.
    float GetTimeWait(float totalTime) const;

protected:
    void Start() override;

private:
    struct Unsaved {
        std::string workerId;
        foundation::BigNumber money;
        std::optional<bool> locked;
        engine::DateTime saveTime;
        int level = 0;
    };

    engine::Subscription onPileChanged;
    bool bound = false;  // by LoadPlayerData
    Unsaved unsaved;
};

}  // namespace game
