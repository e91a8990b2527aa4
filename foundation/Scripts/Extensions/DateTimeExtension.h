#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace foundation {

// Calendar comparisons and the count-down texts ("01:05", "01:02:05").
struct DateTimeExtension {
    // The calendar date of current is later than that of compare (times of day ignored).
    static bool IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare);
    // Minutes (unbounded) and seconds, each at least 2 digits: 65 -> "01:05".
    static std::string GetMinuteFormat(int second);
    static std::string ToMinuteFormat(float second);
    // Hours, then GetMinuteFormat of the rest: 3725 -> "01:02:05".
    static std::string GetHourFormat(int second);
    static std::string GetHourFormat(float second);
};

}  // namespace foundation
