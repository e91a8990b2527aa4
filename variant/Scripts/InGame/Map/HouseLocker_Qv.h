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

// A house's barrier: locked for a number of seconds, counting down on game time; time added to a running
// lock extends it. Bots may not steal from a locked house, and the owning bot re-locks its own from
// movePoint. The paid unlock button joins it with the house's own lock classes.
class HouseLocker_Qv : public engine::Component {
public:
    float baseLockTime = 60.f;
    engine::Ref<game::TogglerGroup_Qv> toggler;  // the barrier; true: up
    engine::Ref<engine::Transform> movePoint;    // where the owning bot stands to lock
    bool IsLocked = false;
    float timeLock = 0.f;
    float lastUnlockTime = 0.f;  // game time of the last paid unlock
    engine::Event<float> OnUpdateTime;
    engine::Event<bool> OnUpdateState;

    void SetLock(bool locked);
    void Lock(float seconds);
    void Lock() { Lock(baseLockTime); }
    void Unlock();

protected:
    void Start() override { SetLock(false); }

private:
    engine::Routine IELock();
};

}  // namespace variant
