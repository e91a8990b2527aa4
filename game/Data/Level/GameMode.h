#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The three worlds of the live game; the name is the "mode" parameter of analytics events.
enum class GameMode : int32_t { LvMode = 0, JvMode = 1, WqMode = 2 };

constexpr std::string_view ToString(GameMode mode) {
    switch (mode) {
        case GameMode::LvMode:
            return "LvMode";
        case GameMode::JvMode:
            return "JvMode";
        case GameMode::WqMode:
            return "WqMode";
    }
    return "LvMode";
}

}  // namespace game
