#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace game {

bool DayTimeManager_Qv::IsDay() const { return foundation::PlayerPrefsExtension::GetBool(IS_DAY_TIME, true); }

}  // namespace game
