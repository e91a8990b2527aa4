/*
 * Numbers the carry poses; the value feeds the animator's "CarryType" parameter.
 */
#pragma once

#include <cstdint>

namespace game {

enum class CarryType : int32_t { None = 0, HeadCarry = 1 };

}  // namespace game
