#pragma once

#include <cstdint>

namespace variant {

// A timed action of a character; the value indexes the animator's action times.
enum class ActionType : int32_t { Attack = 0, Click = 1, Open = 2, Item = 3 };

}  // namespace variant
