/*
 * Steps a bot through renewing its house lock: each logic step asks NeedLockBase again, returns to
 * patrol once that is false, and otherwise keeps the bot walking to the lock.
 */
#include "variant/Scripts/InGame/Characters/LockBaseState_Qv.h"

#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

namespace variant {
namespace {
constexpr float kLockReach = 3.f;
constexpr float kRelockBelow = 0.5f;  // seconds of the running lock
}  // namespace

void LockBaseState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    if (!bot.NeedLockBase()) {
        stateMachine->ChangeState<PatrolState_Qv>();
        return;
    }
    bot.CheckResetPosition();
    HouseLocker_Qv* locker = bot.Locker();
    if (!locker) return;
    const engine::Transform& point = locker->movePoint ? *locker->movePoint : locker->transform();
    // GoTo comes first so that the walk goes on even while the old lock has too long to run.
    if (bot.GoTo(point.position(), kLockReach) && locker->timeLock < kRelockBelow) locker->Lock();
}

}  // namespace variant
