#pragma once

#include <cstdint>

namespace variant {

// How a character holds what it carries.
enum class CarryType : int32_t { None = 0, HeadCarry = 1 };

}  // namespace variant
