#pragma once

#include <string_view>

#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace game {

// A saved level: 0 when absent. One below 0, above PlayerPrefsExtension::kMaxLevel, or saved as another
// type reads as 0 and is logged once, so a damaged save can neither send a ladder below its first step
// nor feed a formula a level it can't reach.
inline int ReadSavedLevel(std::string_view key) {
    return foundation::PlayerPrefsExtension::GetInt(key, 0, 0, foundation::PlayerPrefsExtension::kMaxLevel);
}

// A saved count (times won, ads watched, items held): the same, up to PlayerPrefsExtension::kMaxCount.
inline int ReadSavedCount(std::string_view key) {
    return foundation::PlayerPrefsExtension::GetInt(key, 0, 0, foundation::PlayerPrefsExtension::kMaxCount);
}

}  // namespace game
