/*
 * Polls the game time against nextTime; CanCall only looks, while a successful Call also runs the
 * virtual ResetNextTime.
 */
#include "foundation/Scripts/Common/CooldownTimer.h"

#include "engine/core/Time.h"

namespace foundation {

bool CooldownTimer::CanCall() const { return engine::Time::time() > nextTime; }

bool CooldownTimer::Call() {
    if (engine::Time::time() > nextTime) {
        ResetNextTime();
        return true;
    }
    return false;
}

// Zero at the due moment itself, when Call still refuses because its test is strict.
float CooldownTimer::GetTimeLeft() const { return nextTime - engine::Time::time(); }

float CooldownTimer::CurrentTime() const {
    return fixedTime ? engine::Time::fixedTime() : engine::Time::time();
}

}  // namespace foundation
