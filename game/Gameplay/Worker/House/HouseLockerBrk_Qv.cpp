/*
 * Runs a house's timed barrier as a countdown coroutine. Lock starts the coroutine or, while time
 * is left, just adds to lockTime, which the running loop reads afresh each frame; Unlock stops it
 * early and records when. Both ends go through SetLock, which keeps the flag, the events, the
 * unlock button and the toggler in step.
 */
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

void HouseLockerBrk_Qv::Start() {
    if (unlockButton) {
        unlockButton->location = "unlock_house";
        unlockButton->OnGetSucess = engine::WeakBind(this, &HouseLockerBrk_Qv::ClickUnlock);
        unlockButton->SetTotal(kUnlockAdViews);
    }
    SetLock(false);
}

float HouseLockerBrk_Qv::baseLockTime() const {
    const auto* remote = AppRemoteDatasBrk_Qv::Ins();
    const float value = remote ? remote->LockBaseTime : kDefaultLockTime;
    // An infinite time would never count down, so it falls back to the default just as NaN, zero
    // and negative values do.
    if (std::isfinite(value) && value > 0.f) return value;
    if (!warnedBadBaseTime) {
        warnedBadBaseTime = true;
        engine::Debug::LogWarning("[HouseLocker] remote \"lock_base_time\" " + std::to_string(value) +
                                  " is not a positive time; locking for the default " +
                                  std::to_string(static_cast<int>(kDefaultLockTime)) + " s");
    }
    return kDefaultLockTime;
}

void HouseLockerBrk_Qv::SetLock(bool locked) {
    isLocked = locked;
    OnUpdateState(locked);
    OnChangeLock(*this, locked);
    if (unlockButton) unlockButton->SetInteractable(locked);
    if (toggler) toggler->SetState(locked);
}

void HouseLockerBrk_Qv::Lock(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.f) {
        if (!warnedBadSeconds) {
            warnedBadSeconds = true;
            engine::Debug::LogWarning("[HouseLocker] " + gameObject().name() + ": a lock of " +
                                      std::to_string(seconds) + " s changes nothing");
        }
        return;
    }
    // With 20 s left, Lock(60) makes it 80 s. A second coroutine would drain the shared lockTime
    // twice as fast.
    if (lockTime > 0.f) {
        lockTime += seconds;
        return;
    }
    lockTime = seconds;
    countdown = StartCoroutine(IELock());
}

void HouseLockerBrk_Qv::RandLock() {
    const float base = baseLockTime();
    // The min and max keep the bounds in order: a base of 60 draws between 15 and 60, a base of 10
    // between 10 and 15.
    Lock(engine::Random::Range(std::min(kMinRandomLockTime, base), std::max(kMinRandomLockTime, base)));
}

void HouseLockerBrk_Qv::ClickUnlock() { Unlock(); }

void HouseLockerBrk_Qv::Unlock() {
    // Stopping the countdown keeps IELock from resuming and lowering the barrier a second time.
    // Unlike a lock that runs out, this path stamps unlockTime.
    StopCoroutine(countdown);
    countdown = {};
    SetLock(false);
    lockTime = 0.f;
    unlockTime = engine::Time::time();
}

engine::Routine HouseLockerBrk_Qv::IELock() {
    SetLock(true);
    while (lockTime > 0.f) {
        lockTime -= engine::Time::deltaTime();
        OnUpdateTime(lockTime);
        co_await engine::NextFrame();
    }
    // The last step can leave lockTime just below zero, such as 0.01 - 0.016 = -0.006. Lock tests
    // for > 0, so the next call still starts a new countdown.
    SetLock(false);
}

}  // namespace game
