/*
 * Defines the rarity grades and their names. The values index the name table, so they have to run
 * from 0 without gaps, in the table's order.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class RarityLava : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythic = 4,
    Secret = 5,
    Celestial = 6,
    Godly = 7
};
// Has to equal the number of grades: it sizes the name table and bounds the lookup.
inline constexpr int kRarityLavaCount = 8;

constexpr std::string_view ToString(RarityLava rarity) {
    constexpr std::string_view names[kRarityLavaCount] = {"Common", "Rare",   "Epic",      "Legendary",
                                                          "Mythic", "Secret", "Celestial", "Godly"};
    const int i = static_cast<int>(rarity);
    // A number outside 0 to 7, such as a 9 cast from data, reads as Common instead of running past
    // the table.
    return i >= 0 && i < kRarityLavaCount ? names[i] : std::string_view("Common");
}

}  // namespace game
