#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The calendar clock, in ticks of 100 ns since 0001-01-01 00:00. Tests install a fixed source.
class WallClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    class Source {
    public:
        virtual ~Source() = default;
        virtual int64_t UtcNowTicks() = 0;
        // The local time zone's offset from UTC at the given instant, in seconds.
        virtual int64_t UtcOffsetSeconds(int64_t utcTicks) = 0;
    };

    // A clock that stands still until moved, with a fixed offset.
    class FixedSource : public Source {
    public:
        FixedSource(int64_t utcTicks, int64_t offsetSeconds) : now(utcTicks), offset(offsetSeconds) {}
        int64_t UtcNowTicks() override { return now; }
        int64_t UtcOffsetSeconds(int64_t) override { return offset; }
        void Set(int64_t utcTicks) { now = utcTicks; }
        void Advance(int64_t ticks) { now += ticks; }
        void SetOffset(int64_t seconds) { offset = seconds; }

    private:
        int64_t now;
        int64_t offset;
    };

    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks();
    static int64_t UtcOffsetSeconds(int64_t utcTicks);

    // Installs a source and returns it; null restores the system clock.
    static Source* SetSource(std::unique_ptr<Source> source);
    static FixedSource& UseFixed(int64_t utcTicks, int64_t offsetSeconds = 0);
    static void Reset() { SetSource(nullptr); }

    // Ticks of a calendar date and time (proleptic Gregorian).
    static int64_t TicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace engine
