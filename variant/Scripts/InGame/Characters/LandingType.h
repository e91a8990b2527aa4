/*
 * Tells a normal landing from a hard one by value.
 */
#pragma once

#include <cstdint>

namespace variant {

enum class LandingType : int32_t { Normal = 0, Hard = 1 };

}  // namespace variant
