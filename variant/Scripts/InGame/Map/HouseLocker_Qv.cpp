/*
 * Runs a house's lock as a coroutine over timeLock. Lock sets the seconds and starts IELock, which
 * raises the barrier, takes off each frame's time and lowers the barrier at the end, while Unlock
 * cuts this short. State changes pass through SetLock, which keeps the flag, listeners, button and
 * toggler in step.
 */
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"

namespace variant {

void HouseLocker_Qv::Start() {
    if (unlockButton) {
        unlockButton->OnGetSucess = engine::WeakBind(this, &HouseLocker_Qv::ClickUnlock);
        const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
        if (gameplay && gameplay->configs) unlockButton->SetTotal(gameplay->configs->TotalAdsToUnlockHouse);
    }
    SetLock(false);
}

void HouseLocker_Qv::SetLock(bool locked) {
    IsLocked = locked;
    OnUpdateState.Invoke(locked);
    if (unlockButton) unlockButton->SetInteractable(locked);
    if (toggler) toggler->SetState(locked);
}

void HouseLocker_Qv::Lock(float seconds) {
    // The running coroutine picks up the added time: 10 s left and Lock(60) gives 70. A second
    // coroutine would take each frame's time off twice.
    if (timeLock > 0.f) {
        timeLock += seconds;
        return;
    }
    timeLock = seconds;
    StopCoroutine(countdown);
    countdown = StartCoroutine(IELock());
}

// A base of 60 draws between 15 and 60, a base of 10 between 10 and 15.
float HouseLocker_Qv::RandomLockTime() const {
    // A remote base time below the floor would make the range run backwards.
    return engine::Random::Range(std::min(kMinLockTime, baseLockTime), std::max(kMinLockTime, baseLockTime));
}

void HouseLocker_Qv::RandLock() { Lock(RandomLockTime()); }

void HouseLocker_Qv::Unlock() {
    StopAllCoroutines();
    SetLock(false);
    // Must return to zero, or the next Lock would only add time and start no coroutine.
    timeLock = 0.f;
    lastUnlockTime = engine::Time::time();
}

engine::Routine HouseLocker_Qv::IELock() {
    SetLock(true);
    while (timeLock > 0.f) {
        timeLock -= engine::Time::deltaTime();
        OnUpdateTime.Invoke(timeLock);
        co_await engine::NextFrame();
    }
    SetLock(false);
}

}  // namespace variant
