#pragma once

#include <cstdint>

namespace variant {

// Which material slots of a renderer an element swaps.
enum class TypeSwitchMaterials : int32_t { SingleSlot = 0, AllSlots = 1 };

}  // namespace variant
