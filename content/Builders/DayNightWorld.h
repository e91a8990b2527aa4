#pragma once

#include "content/Builders/ModeWorld.h"

namespace content {

inline constexpr const char* kPointLightsName = "PointLights";
inline constexpr const char* kNoticeBoardName = "NoticeBoard";
inline constexpr const char* kEventListPath = "Datas/_List/Events";
// Street lamps: nine hang over the field's middle, within reach of every house's lights check; three
// stand far out on the roads, beyond it.
inline constexpr int kNearLamps = 9;
inline constexpr int kFarLamps = 3;

// The world's day and night: the cycle manager ("DayTime") with the night events and their looks, the
// sun, the sky blender and the day/night look, the street lamps with their culler, the notice board and
// the event decor.
void BuildDayNight(const ModeWorldLayout& layout);

}  // namespace content
