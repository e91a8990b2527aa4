#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace game {

// A saved level or count: 0 when absent. A negative value, or one saved as another type, reads as 0
// and is logged once, so a damaged save can't send a ladder below its first step.
inline int ReadSavedLevel(std::string_view key) {
    const int value = engine::PlayerPrefs::GetInt(key, INT_MIN);
    if (value == INT_MIN) {
        if (engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 0) == 0) {
            foundation::PlayerPrefsExtension::ReportUnreadable(key, engine::PlayerPrefs::GetString(key, ""),
                                                               "not a whole number");
        }
        return 0;
    }
    if (value < 0) {
        foundation::PlayerPrefsExtension::ReportUnreadable(key, std::to_string(value),
                                                           "a level can't be negative");
        return 0;
    }
    return value;
}

}  // namespace game
