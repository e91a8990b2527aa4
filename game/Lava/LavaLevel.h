#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// How high a lava cycle fills its zones; indexes the manager's fill and weight tables.
enum class LavaLevel : int32_t { Easy = 0, Normal = 1, Hard = 2, Overflow = 3 };
inline constexpr int kLavaLevelCount = 4;

constexpr std::string_view ToString(LavaLevel level) {
    constexpr std::string_view names[kLavaLevelCount] = {"Easy", "Normal", "Hard", "Overflow"};
    const int i = static_cast<int>(level);
    return i >= 0 && i < kLavaLevelCount ? names[i] : std::string_view("Easy");
}

}  // namespace game
