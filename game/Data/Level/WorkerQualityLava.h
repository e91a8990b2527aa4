#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The value indexes per-quality tables (spawn weights, pity counters, colours), so it stays dense.
enum class WorkerQualityLava : int32_t {
    Normal = 0,
    Gold = 1,
    Diamond = 2,
    God = 3,
    Radioactive = 4,
    Lava = 5,
    Heaven = 6,
    Carnival = 7,
    Neon = 8,
    Hacker = 9
};
inline constexpr int kWorkerQualityLavaCount = 10;

constexpr std::string_view ToString(WorkerQualityLava quality) {
    constexpr std::string_view names[kWorkerQualityLavaCount] = {
        "Normal", "Gold", "Diamond", "God", "Radioactive", "Lava", "Heaven", "Carnival", "Neon", "Hacker"};
    const int i = static_cast<int>(quality);
    return i >= 0 && i < kWorkerQualityLavaCount ? names[i] : std::string_view("Normal");
}

}  // namespace game
