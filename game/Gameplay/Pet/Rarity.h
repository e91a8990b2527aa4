#pragma once

#include <cstdint>

namespace game {

// Rarity of pets and of the variant's workers; the value indexes per-rarity lists.
enum class Rarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythic = 4,
    God = 5,
    Halloween = 6,
    Emerald = 7
};

}  // namespace game
