#pragma once

#include <cstdint>

namespace variant {

// Colours a worker's name; the value indexes the quality colours.
enum class WorkerQuality : int32_t { Normal = 0, Gold = 1, Diamond = 2 };

inline constexpr int kWorkerQualityCount = 3;

}  // namespace variant
