#pragma once

#include "content/Builders/ModeWorld.h"

namespace content {

inline constexpr const char* kWorkerGeneratorName = "WorkerGenerator";
inline constexpr const char* kStealZoneName = "StealZone";
inline constexpr const char* kDayTimeName = "DayTime";
// Workers the lava world's field keeps; the smaller worlds keep kSmallFieldWorkers.
inline constexpr int kLavaFieldWorkers = 40;
inline constexpr int kSmallFieldWorkers = 12;

// The field's life: the worker spawner over the field (fixed points in the lava and roller worlds, the
// banded grid in the jump world), the guarded steal zone around it, and the day-time manager holding the
// world's night event.
void BuildWorkerField(const ModeWorldLayout& layout);

}  // namespace content
