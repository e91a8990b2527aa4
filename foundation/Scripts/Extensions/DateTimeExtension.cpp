/*
 * Compares calendar dates and builds padded clock texts. The float overloads truncate to whole
 * seconds and pass on to the int ones, and the hour format reuses the minute format for its
 * remainder.
 */
#include "foundation/Scripts/Extensions/DateTimeExtension.h"

#include <climits>
#include <cmath>

#include "foundation/Scripts/Extensions/StringExtension.h"

namespace foundation {
namespace {
std::string Pad2(int value) { return StringExtension::FillBefore(std::to_string(value), "0", 2); }

// Truncated toward zero; NaN and values beyond the int range stay defined.
int TruncateToInt(float second) {
    if (std::isnan(second)) return 0;
    // As a float this limit is 2147483648, one past INT_MAX, so the test must be >= to keep the
    // cast below in range.
    if (second >= 2147483647.f) return INT_MAX;
    if (second <= -2147483648.f) return INT_MIN;
    return static_cast<int>(second);
}
}  // namespace

bool DateTimeExtension::IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare) {
    // The larger unit decides first: 1 January is after 31 December of the previous year although
    // its month and day are smaller.
    if (current.Year() != compare.Year()) return current.Year() > compare.Year();
    if (current.Month() != compare.Month()) return current.Month() > compare.Month();
    return current.Day() > compare.Day();
}

std::string DateTimeExtension::GetMinuteFormat(int second) {
    return Pad2(second / 60) + ":" + Pad2(second % 60);
}

std::string DateTimeExtension::ToMinuteFormat(float second) { return GetMinuteFormat(TruncateToInt(second)); }

std::string DateTimeExtension::GetHourFormat(int second) {
    return Pad2(second / 3600) + ":" + GetMinuteFormat(second % 3600);
}

std::string DateTimeExtension::GetHourFormat(float second) { return GetHourFormat(TruncateToInt(second)); }

}  // namespace foundation
