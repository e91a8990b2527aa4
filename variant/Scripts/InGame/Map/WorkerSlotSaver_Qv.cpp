/*
 * Ties one slot to its entries in the player prefs. The getters and setters keep no copy and go to
 * the store at each call, under keys built from worldId and ID. LoadPlayerData has to run before
 * them for the player's house: it fixes worldId, subscribes to the slot and its producer so that
 * later changes are written, and then seats what was saved. InitBot does none of this and applies
 * just the default lock.
 */
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace variant {

using foundation::PlayerPrefsExtension;

void WorkerSlotSaver_Qv::Start() {
    if (!unlockButton) return;
    unlockButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotSaver_Qv::ClickUnlock);
}

std::string WorkerSlotSaver_Qv::WorkerID() const { return engine::PlayerPrefs::GetString(WorkerKey(), ""); }
void WorkerSlotSaver_Qv::SetWorkerID(const std::string& id) const {
    engine::PlayerPrefs::SetString(WorkerKey(), id);
}
// Until a lock state has been written for this world and slot, the default lock is the answer.
bool WorkerSlotSaver_Qv::IsLocked() const { return PlayerPrefsExtension::GetBool(LockKey(), defaultLock); }
void WorkerSlotSaver_Qv::SetIsLocked(bool locked) const { PlayerPrefsExtension::SetBool(LockKey(), locked); }
foundation::BigNumber WorkerSlotSaver_Qv::Money() const {
    return PlayerPrefsExtension::GetAmount(MoneyKey(), foundation::BigNumber());
}
void WorkerSlotSaver_Qv::SetMoney(const foundation::BigNumber& money) const {
    PlayerPrefsExtension::SetBigNumber(MoneyKey(), money);
}

void WorkerSlotSaver_Qv::ShowLock(bool locked) {
    if (lockGroup) lockGroup->SetActive(locked);
}

void WorkerSlotSaver_Qv::LoadPlayerData() {
    if (!slot) {
        engine::Debug::LogErrorFormat("[WorkerSlotSaver] '{}' has no slot to restore", name());
        return;
    }
    const auto world = WorldLoader_Qv::CurrentWorld();
    // The keys contain worldId, so it is set before the first read. World "w1" and ID "3" give
    // "slot_worker_id_w1_3".
    worldId = world ? world->ID : "";
    onSetWorker =
        slot->OnSetWorker.Subscribe([this](Worker_Qv& w) { SetWorkerID(w.Data ? w.Data->ID : ""); });
    onRemoveWorker = slot->OnRemoveWorker.Subscribe([this](Worker_Qv*) { SetWorkerID(""); });
    // The prize's id replaces the egg's as soon as it is drawn, while the spin is still to be
    // shown. A game closed during the spin therefore loads with the prize seated.
    onPrizeDrawn =
        slot->OnPrizeDrawn.Subscribe([this](const WorkerData_Qv& prize) { SetWorkerID(prize.ID); });
    if (producer)
        onUpdateMoney =
            producer->OnUpdateMoney.Subscribe([this](const foundation::BigNumber& m) { SetMoney(m); });
    const std::string savedId = WorkerID();
    WorkerData_Qv::Ptr data;
    if (!savedId.empty() && world && world->AllWorkers) data = world->AllWorkers->GetData(savedId);
    // An id the world does not know leaves the slot empty for this session; the stored id is not
    // erased here.
    if (!savedId.empty() && !data)
        engine::Debug::LogWarningFormat("[WorkerSlotSaver] slot '{}' holds '{}', which this world has not",
                                        ID, savedId);
    const bool locked = IsLocked();
    // Owner and time key are set before InitWorker, because seating reads both: the owner decides
    // which buttons come on, and an egg works out its remaining wait from the time stored under
    // Id_House. With no key the egg would count as ready.
    slot->SetOwner(true);
    slot->SetLock(locked);
    slot->Id_House = TimeKey();
    ShowLock(locked);
    if (data) {
        // Read before seating: seating writes the worker back but not the pile.
        const foundation::BigNumber pile = Money();
        slot->InitWorker(data);
        if (producer) producer->Init(pile);
    }
    if (unlockButton) unlockButton->SetInteractable(true);
    gameObject().SetActive(true);
}

void WorkerSlotSaver_Qv::InitBot() {
    if (slot) slot->SetLock(defaultLock);
    ShowLock(defaultLock);
    if (unlockButton) unlockButton->SetInteractable(false);
    // In a bot's house a slot locked by default has its saver's object hidden altogether, where
    // the player would see the lock and its button.
    gameObject().SetActive(!defaultLock);
}

void WorkerSlotSaver_Qv::ClickUnlock() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarningFormat("[WorkerSlotSaver] no ad service; slot '{}' stays locked", ID);
        return;
    }
    // The video ends long after this method has returned, and the house may be gone by then, so
    // the callback tests `self`. A video that fails or is broken off changes nothing; a completed
    // one stores the unlock and then opens the slot on screen.
    engine::Ref<WorkerSlotSaver_Qv> self(this);
    ads->ShowRewardedVideo(kUnlockLocation + ID, [self](bool success) {
        if (!success || !self) return;
        self->SetIsLocked(false);
        if (self->slot) self->slot->SetLock(false);
        self->ShowLock(false);
    });
}

}  // namespace variant
