/*
 * Numbers the kinds of attack with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace game {

enum class AttackType : int32_t { Push = 0, KnockUp = 1 };

}  // namespace game
