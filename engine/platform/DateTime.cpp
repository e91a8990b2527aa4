/*
 * Turns a tick count into calendar fields, other time zones and a packed 64-bit form, and back.
 * The constructors clamp through Clamp(), so arithmetic that leaves the calendar lands on its
 * first or last tick. Zone conversions ask WallClock for the offset at a UTC instant; starting
 * from local time, OffsetTicksAtLocal() first has to estimate that instant.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/WallClock.h"

namespace engine {
namespace {
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
// 2^62, one more than the mask can hold; it is added to a negative UTC value to fit it into the 62
// tick bits.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int64_t Clamp(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::MaxTicks); }

// The offset of local time from UTC for a local wall time: the offset at the instant it names.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
    // The lookup wants a UTC instant but only local time is known, so the first call treats local
    // as UTC and the second uses the corrected instant. At +2 h, local 12:00 is looked up again as
    // 10:00 UTC, which matters near an offset change.
    const int64_t guess = WallClock::UtcOffsetSeconds(localTicks) * DateTime::TicksPerSecond;
    return WallClock::UtcOffsetSeconds(localTicks - guess) * DateTime::TicksPerSecond;
}
}  // namespace

DateTime::DateTime(int64_t value, DateTimeKind k) : ticks(Clamp(value)), kind(k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind k)
    : DateTime(WallClock::TicksOf(year, month, day, hour, minute, second), k) {}

DateTime DateTime::Now() { return DateTime(WallClock::LocalNowTicks(), DateTimeKind::Local); }
DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc); }

DateTime::Civil DateTime::CivilDate() const {
    // Days since 0001-01-01 shifted to a 0000-03-01 era base (proleptic Gregorian).
    const int64_t z = ticks / TicksPerDay + 306;  // 0001-01-01 is day 306 after 0000-03-01
    // An era is 400 years, exactly 146097 days, after which the leap year pattern repeats.
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // Taking out the leap days passed so far makes the division by 365 give the year within the
    // era, 0 to 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, which puts the leap day at the end of the year. For tick 0, z
    // is 306, so doy is 306, mp is 10 and the result is January 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a year that began in March, so their calendar year is one higher.
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
int DateTime::Hour() const { return static_cast<int>(ticks % TicksPerDay / (TicksPerSecond * 3600)); }
int DateTime::Minute() const {
    return static_cast<int>(ticks % (TicksPerSecond * 3600) / (TicksPerSecond * 60));
}
int DateTime::Second() const { return static_cast<int>(ticks % (TicksPerSecond * 60) / TicksPerSecond); }
DateTime DateTime::Date() const { return DateTime(ticks - ticks % TicksPerDay, kind); }

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ticks - OffsetTicksAtLocal(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ticks + WallClock::UtcOffsetSeconds(ticks) * TicksPerSecond, DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kUtcFlag);
        case DateTimeKind::Local: {
            int64_t utc = ticks - OffsetTicksAtLocal(ticks);
            // Just after 0001-01-01 in a zone ahead of UTC the UTC value is negative: local tick 0
            // at +1 h gives minus one hour, stored as 2^62 less one hour.
            if (utc < 0) utc += kTicksCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks;
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t t = data & kTicksMask;
    if (bits & kLocalFlag) {
        // Undoes the wrap in ToBinary(): values within a day of 2^62 stand for negative UTC ticks.
        if (t > kTicksCeiling - TicksPerDay) t -= kTicksCeiling;
        // Clamped for the offset lookup only; t keeps its negative value so that adding the offset
        // can bring it back to the right local time.
        const int64_t utc = std::clamp<int64_t>(t, 0, MaxTicks);
        t += WallClock::UtcOffsetSeconds(utc) * TicksPerSecond;
        // The offset now may be smaller than the one used when storing; moving up a day keeps the
        // time of day.
        if (t < 0) t += TicksPerDay;
        if (t < 0 || t > MaxTicks) return std::nullopt;
        return DateTime(t, DateTimeKind::Local);
    }
    // The 62 bits can hold more than MaxTicks, so the range is checked here rather than left to
    // the constructor, which would clamp bad data into a valid date.
    if (t > MaxTicks) return std::nullopt;
    return DateTime(t, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, halves away from zero, so fractions below half a tick vanish.
    return DateTime(ticks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond)), kind);
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(ticks + static_cast<int64_t>(std::llround(days * TicksPerDay)), kind);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilDate();
    // 64-bit so that huge counts cannot overflow before the calendar clamp below.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Years below 1 return before the remainder is taken, so a negative index never yields a month
    // outside 1 to 12.
    const int64_t year = index >= 0 ? index / 12 : -1;
    if (year < 1) return DateTime(0, kind);
    if (year > 9999) return DateTime(MaxTicks, kind);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    const int64_t timeOfDay = ticks % TicksPerDay;
    return DateTime(WallClock::TicksOf(static_cast<int>(year), month, day) + timeOfDay, kind);
}

}  // namespace engine
