#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time: ticks of 100 ns since 0001-01-01 00:00 and whether it is local, UTC or
// neither. "Now" comes from WallClock, so tests control it.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit binary form: bits 0-61 ticks, bits 62-63 the kind (0x4000... UTC, top bit local, a local
    // time stored as its UTC ticks). FromBinary gives nothing for data that names no valid time.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t data);

    DateTime AddTicks(int64_t value) const { return DateTime(ticks + value, kind); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Calendar months: the day is clamped to the target month's length (Jan 31 + 1 month = Feb 28 or
    // 29), the time of day kept. Results outside the calendar clamp to its ends.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Instants compare by ticks alone, whatever their kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }

private:
    struct Civil {
        int year, month, day;
    };
    Civil CivilDate() const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
