#pragma once

#include <cstdint>

namespace variant {

// How a count-down writes its time: only Minute changes the text ("02:05"); the others show whole seconds.
enum class TypeTime : int32_t { Second = 0, Minute = 1, Hour = 2 };

}  // namespace variant
