#pragma once

#include <cstdint>

namespace variant {

// How a character moves, as the animator's "VehicleType" parameter receives it.
enum class VehicleType : int32_t { Foot = 0, Jetpack = 1, Crouch = 2 };

}  // namespace variant
