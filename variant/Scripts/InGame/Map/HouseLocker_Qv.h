#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
namespace game {
class TogglerGroup_Qv;
}

namespace variant {

class WatchAdsButton_Qv;

// A house's barrier: locked for a number of seconds of game time, during which bots keep out and an
// ad-priced unlock button is offered. Locking a locked house adds to the time left. Nothing is saved:
// every world load starts unlocked.
class HouseLocker_Qv : public engine::Component {
public:
    static constexpr float kMinLockTime = 15.f;
    static constexpr const char* kUnlockLocation = "unlock_house";

    float baseLockTime = 60.f;
    engine::Ref<game::TogglerGroup_Qv> toggler;  // true: the barrier is up
    engine::Ref<WatchAdsButton_Qv> unlockButton;
    engine::Ref<engine::Transform> movePoint;  // where the owning bot stands to lock
    bool IsLocked = false;
    float timeLock = 0.f;
    float lastUnlockTime = 0.f;
    engine::Event<float> OnUpdateTime;
    engine::Event<bool> OnUpdateState;
    // The player locked his house (from its pad or a video).
    static inline engine::Event<HouseLocker_Qv&> OnPlayerLocked;

    void SetLock(bool locked);
    void Lock(float seconds);
    void Lock() { Lock(baseLockTime); }
    // Between 15 s and the base lock time, whichever way round they stand.
    void RandLock();
    // A random lock length as RandLock draws it.
    float RandomLockTime() const;
    void ClickUnlock() { Unlock(); }
    void Unlock();

protected:
    void Start() override;

private:
    engine::Routine IELock();
    engine::Coroutine countdown;
};

}  // namespace variant
