#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

#include "engine/core/Time.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace variant {

void HouseLocker_Qv::SetLock(bool locked) {
    IsLocked = locked;
    OnUpdateState.Invoke(locked);
    if (toggler) toggler->SetState(locked);
}

void HouseLocker_Qv::Lock(float seconds) {
    if (timeLock > 0.f) {
        timeLock += seconds;  // the running count-down goes on
        return;
    }
    timeLock = seconds;
    StartCoroutine(IELock());
}

void HouseLocker_Qv::Unlock() {
    StopAllCoroutines();
    SetLock(false);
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
