#pragma once

#include <cstdint>

namespace variant {

// Which mount points of a character model carry a vehicle's pieces.
enum class VehicleSlot : int32_t { Foot = 0, Jetpack = 1, HoverBike = 2 };

}  // namespace variant
