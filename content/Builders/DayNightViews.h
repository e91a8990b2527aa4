#pragma once

#include "engine/core/GameObject.h"

namespace content {

inline constexpr const char* kTimeCycleName = "TimeCycle";
inline constexpr const char* kSkipTimeButtonName = "SkipTimeButton";

// The play screen's day/night clock under the coin bar: the time left, a sun or moon mark and the skip
// button. Returns the clock's object.
engine::GameObject& BuildDayNightTimer(engine::GameObject& root);

}  // namespace content
