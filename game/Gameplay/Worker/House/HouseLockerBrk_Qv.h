#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class TogglerGroup_Qv;
class WatchAdsButtonBrk_Qv;

// A house's barrier: while locked, thieves keep out and the visuals count the time down. Not saved:
// every world load starts unlocked.
class HouseLockerBrk_Qv : public engine::Component {
public:
    static constexpr float kDefaultLockTime = 60.f;
    static constexpr float kMinRandomLockTime = 15.f;
    static constexpr int kUnlockAdViews = 3;

    engine::Ref<TogglerGroup_Qv> toggler;  // state 1 while locked
    engine::Ref<WatchAdsButtonBrk_Qv> unlockButton;
    engine::Ref<engine::Transform> movePoint;

    engine::Event<float> OnUpdateTime;
    engine::Event<bool> OnUpdateState;
    // Every house's barrier going up or down, for whoever follows all of them.
    static inline engine::Event<HouseLockerBrk_Qv&, bool> OnChangeLock;

    bool IsLocked() const { return isLocked; }
    // Seconds left; 0 (or a small negative rest) when unlocked.
    float timeLock() const { return lockTime; }
    // Scaled game time of the last paid unlock; 0 until then.
    float lastUnlockTime() const { return unlockTime; }
    // The remote base lock time, or its default when the remote value is unusable.
    float baseLockTime() const;

    void SetLock(bool locked);
    // Extends a running lock; starts the countdown otherwise. Seconds that are not positive change nothing.
    void Lock(float seconds);
    void Lock() { Lock(baseLockTime()); }
    // Between 15 s and the base lock time, whichever way round they stand.
    void RandLock();
    void ClickUnlock();
    void Unlock();

protected:
    void Start() override;

private:
    engine::Routine IELock();

    bool isLocked = false;
    float lockTime = 0.f;
    float unlockTime = 0.f;
    engine::Coroutine countdown;
    mutable bool warnedBadBaseTime = false;
    bool warnedBadSeconds = false;
};

}  // namespace game
