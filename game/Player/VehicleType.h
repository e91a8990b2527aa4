/*
 * Three movement kinds with fixed 32-bit numbers; a zero-initialized value is Foot.
 */
#pragma once

#include <cstdint>

namespace game {

enum class VehicleType : int32_t { Foot = 0, Jetpack = 1, Crouch = 2 };

}  // namespace game
