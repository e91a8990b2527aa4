/*
 * Stores and restores the state of one slot and switches its lock. The getters and setters share
 * one pattern: once bound they go to the preferences under a key made for this slot and world,
 * before that to the in-memory `unsaved`. LoadPlayerData binds the saver and then rebuilds the
 * slot from what was stored, while InitBot sets the slot up without binding. Later changes arrive
 * from the slot, from the producer's money event and from the unlock button.
 */
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

using foundation::BigNumber;
using foundation::PlayerPrefsExtension;

// An empty string means no worker. With worldId "w1" and ID "3" the key is "slot_worker_id_w1_3".
std::string WorkerSlotSaverBrk_Qv::WorkerID() const {
    if (!bound) return unsaved.workerId;
    return engine::PlayerPrefs::GetString(Key(kWorkerIdPrefix), "");
}
void WorkerSlotSaverBrk_Qv::SetWorkerID(const std::string& value) {
    if (!bound) {
        unsaved.workerId = value;
        return;
    }
    engine::PlayerPrefs::SetString(Key(kWorkerIdPrefix), value);
}

BigNumber WorkerSlotSaverBrk_Qv::Money() const {
    if (!bound) return unsaved.money;
    return PlayerPrefsExtension::GetAmount(Key(kMoneyPrefix), BigNumber());
}
void WorkerSlotSaverBrk_Qv::SetMoney(const BigNumber& value) {
    if (!bound) {
        unsaved.money = value;
        return;
    }
    PlayerPrefsExtension::SetBigNumber(Key(kMoneyPrefix), value);
}

bool WorkerSlotSaverBrk_Qv::IsLocked() const {
    // The optional tells "never set" from "set to false": a slot locked by default reads as locked
    // until SetIsLocked(false) is called, and as open from then on.
    if (!bound) return unsaved.locked.value_or(defaultLock);
    return PlayerPrefsExtension::GetBool(Key(kLockedPrefix), defaultLock);
}
void WorkerSlotSaverBrk_Qv::SetIsLocked(bool value) {
    if (!bound) {
        unsaved.locked = value;
        return;
    }
    PlayerPrefsExtension::SetBool(Key(kLockedPrefix), value);
}

engine::DateTime WorkerSlotSaverBrk_Qv::SaveTime() const {
    if (!bound) return unsaved.saveTime;
    return PlayerPrefsExtension::GetDateTime(Key(kEnterTimePrefix), engine::DateTime());
}
void WorkerSlotSaverBrk_Qv::SetSaveTime(const engine::DateTime& value) {
    if (!bound) {
        unsaved.saveTime = value;
        return;
    }
    PlayerPrefsExtension::SetDateTime(Key(kEnterTimePrefix), value);
}

int WorkerSlotSaverBrk_Qv::CurrentLevel() const {
    if (!bound) return unsaved.level;
    return ReadSavedLevel(Key(kLevelPrefix));
}
void WorkerSlotSaverBrk_Qv::SetCurrentLevel(int value) {
    if (!bound) {
        unsaved.level = value;
        return;
    }
    engine::PlayerPrefs::SetInt(Key(kLevelPrefix), value);
}

void WorkerSlotSaverBrk_Qv::Start() {
    if (!unlockButton) return;
    unlockButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotSaverBrk_Qv::ClickUnlock);
}

// The order matters: ownership comes before seating, because the slot picks its buttons by owner,
// and worldId comes before bound, because the keys contain it.
void WorkerSlotSaverBrk_Qv::LoadPlayerData() {
    SetPlayer(true);
    const auto world = CurrentWorld::Get();
    worldId = world ? world->ID : std::string();
    bound = true;
    SetLock(IsLocked());
    if (producer) {
        // Subscribed after binding, so pile changes reach the store and not `unsaved`.
        onPileChanged =
            producer->OnUpdateMoney.Subscribe([this](const BigNumber& money) { OnUpdateMoney(money); });
    }
    const std::string savedId = WorkerID();
    WorkerDataBrk_Qv::Ptr record;
    if (!savedId.empty() && world && world->AllWorkers) record = world->AllWorkers->GetData(savedId);
    // An ID that matches no worker leaves the seat empty but is not erased from the store; seating
    // another worker overwrites it.
    if (!savedId.empty() && !record) {
        engine::Debug::LogWarning("Slot '" + Key(kWorkerIdPrefix) + "' names no worker '" + savedId +
                                  "'; left empty");
    }
    if (record && slot) {
        // Seating also brings back the saved level, through the slot's UpdateLevel. The saved pile
        // is put in afterwards.
        slot->InitWorker(record);
        if (producer) producer->Init(Money());
    }
    gameObject().SetActive(true);
}

void WorkerSlotSaverBrk_Qv::InitBot() {
    SetPlayer(false);
    SetLock(defaultLock);
    // A locked bot slot is hidden entirely, whereas LoadPlayerData leaves the player's locked
    // slots visible.
    gameObject().SetActive(!defaultLock);
}

void WorkerSlotSaverBrk_Qv::SetPlayer(bool isPlayer) {
    if (slot) slot->SetOwner(isPlayer);
    // The slot sets the same flag on its own producer; setting it here as well covers a saver
    // without a slot.
    if (producer) producer->IsCollectable = isPlayer;
    if (unlockButton) unlockButton->SetInteractable(isPlayer);
}

// Changes the live slot and the lock visuals but writes nothing; Unlock does the saving.
void WorkerSlotSaverBrk_Qv::SetLock(bool value) {
    if (slot) slot->SetLock(value);
    if (lockGroup) lockGroup->SetActive(value);
}

void WorkerSlotSaverBrk_Qv::ClickUnlock() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) return;
    // Nothing changes unless the video reports success, and the weak binding drops the result if
    // the saver is gone by then.
    ads->ShowRewardedVideo("unlock_slot",
                           engine::WeakBind(this, [](WorkerSlotSaverBrk_Qv& self, bool success) {
                               if (success) self.Unlock();
                           }));
}

void WorkerSlotSaverBrk_Qv::Unlock() {
    SetIsLocked(false);
    if (slot) slot->SetLock(false);
    if (lockGroup) lockGroup->SetActive(false);
}

void WorkerSlotSaverBrk_Qv::SetWorker(const WorkerBrk_Qv& worker) { SetWorkerID(worker.DataID()); }

// The level is reset with the ID, or the next worker in this seat would inherit it. The pile is
// not touched here; FinishSteal, for one, clears it separately.
void WorkerSlotSaverBrk_Qv::RemoveWorker() {
    SetWorkerID("");
    SetCurrentLevel(0);
}

void WorkerSlotSaverBrk_Qv::OnUpdateMoney(const BigNumber& money) { SetMoney(money); }

// Of a 600 s wait, 450 s passed leaves 150, and 900 s passed leaves 0. With the clock set back 100
// s, passed is -100, counts as 0, and the full 600 remains.
float WorkerSlotSaverBrk_Qv::GetTimeWait(float totalTime) const {
    const double passed = static_cast<double>(engine::DateTime::Now().Ticks() - SaveTime().Ticks()) /
                          static_cast<double>(engine::DateTime::TicksPerSecond);
    engine::Debug::Log("Time passed: " + std::to_string(passed));
    // A clock set back must not lengthen the wait beyond its whole.
    const double elapsed = std::max(passed, 0.0);
    return static_cast<float>(std::max(static_cast<double>(totalTime) - elapsed, 0.0));
}

}  // namespace game
