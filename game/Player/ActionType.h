#pragma once

#include <cstdint>

namespace game {

// A timed action of a character; its value indexes the action's duration.
enum class ActionType : int32_t { Attack = 0, Click = 1, Open = 2, Item = 3 };

}  // namespace game
