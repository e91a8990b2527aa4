#pragma once

#include <cstdint>

namespace variant {

// The size step of a Halloween worker; named and numbered as the rarities are.
enum class SizeRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythic = 4,
    God = 5,
    Halloween = 6,
    Emerald = 7
};

// Of Rarity and SizeRarity alike.
inline constexpr int kRarityCount = 8;

}  // namespace variant
