/*
 * Walks the bot to its own house's lock and renews it there, going back to patrol once
 * NeedLockBase turns false.
 */
#include "game/Gameplay/Worker/Bot/States/LockBaseStateBrk_Qv.h"

#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace game::StealBot {

namespace {
constexpr float kLockReachSqr = 9.f;
constexpr float kTopUpBelow = 0.5f;
constexpr float kTopUpSeconds = 120.f;
}  // namespace

void LockBaseStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    if (!bot.NeedLockBase()) {
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
        return;
    }
    // A long walk or wait here can be cut short by the periodic warp to the house's start point.
    bot.CheckResetPosition();
    HouseLockerBrk_Qv* locker = bot.House ? bot.House->locker.get() : nullptr;
    if (!locker) return;
    const engine::Vector3 lockAt = locker->transform().position();
    bot.MoveTo(lockAt, 0.f);
    // The squared limit 9 means a distance of 3. A bot that arrives with 2 left waits until less
    // than 0.5 remains.
    if ((bot.GetPosition() - lockAt).sqrMagnitude() <= kLockReachSqr && locker->timeLock() < kTopUpBelow)
        locker->Lock(kTopUpSeconds);
}

}  // namespace game::StealBot
