/*
 * Gates an action by game time: once past nextTime, Call re-arms through the virtual ResetNextTime
 * and returns true.
 */
#include "foundation/Scripts/Common/Caller.h"

#include "engine/core/Time.h"

namespace foundation {

bool Caller::CanCall() const { return engine::Time::time() > nextTime; }

bool Caller::Call() {
    if (engine::Time::time() > nextTime) {
        ResetNextTime();
        return true;
    }
    return false;
}

// Negative once the due moment has passed.
float Caller::GetTimeLeft() const { return nextTime - engine::Time::time(); }

}  // namespace foundation
