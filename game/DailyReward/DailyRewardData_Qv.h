#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker of the daily-reward feature in a scene; it does nothing.
class DailyRewardData_Qv : public engine::Component {};

}  // namespace game
