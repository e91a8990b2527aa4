#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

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

// The rarity's display text is its name.
constexpr std::string_view ToString(Rarity rarity) {
    constexpr std::string_view names[] = {"Common", "Rare", "Epic",      "Legendary",
                                          "Mythic", "God",  "Halloween", "Emerald"};
    const auto i = static_cast<size_t>(rarity);
    return i < std::size(names) ? names[i] : std::string_view("Common");
}

}  // namespace game
