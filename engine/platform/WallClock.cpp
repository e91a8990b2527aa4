/*
 * Routes time and offset queries through one replaceable Source, initially the system clock, so a
 * fixed source changes what callers see everywhere. Local time is UTC plus the offset at that
 * instant, and TicksOf() turns calendar fields into ticks without asking the source.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
class SystemSource : public WallClock::Source {
public:
    int64_t UtcNowTicks() override {
        using namespace std::chrono;
        // One microsecond is 10 ticks, so the system time moves in steps of at least 10 ticks.
        const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        return WallClock::UnixEpochTicks + since * 10;
    }
    int64_t UtcOffsetSeconds(int64_t utcTicks) override {
        const std::time_t t =
            static_cast<std::time_t>((utcTicks - WallClock::UnixEpochTicks) / WallClock::TicksPerSecond);
        std::tm local{};
        // If the conversion fails, local time equals UTC.
        if (!localtime_r(&t, &local)) return 0;
        return local.tm_gmtoff;
    }
};

std::unique_ptr<WallClock::Source>& Current() {
    static std::unique_ptr<WallClock::Source> source = std::make_unique<SystemSource>();
    return source;
}

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so January and February belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round toward zero: year -1
    // falls in era -1.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March becomes 0 and January 10. For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and
    // doe 135080, which makes the result 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}
}  // namespace

int64_t WallClock::UtcNowTicks() { return Current()->UtcNowTicks(); }

int64_t WallClock::LocalNowTicks() {
    const int64_t utc = UtcNowTicks();
    return utc + UtcOffsetSeconds(utc) * TicksPerSecond;
}

int64_t WallClock::UtcOffsetSeconds(int64_t utcTicks) { return Current()->UtcOffsetSeconds(utcTicks); }

WallClock::Source* WallClock::SetSource(std::unique_ptr<Source> source) {
    // Destroys the previous source, so pointers from earlier calls dangle; null brings the system
    // clock back. The returned pointer does not own.
    Current() = source ? std::move(source) : std::make_unique<SystemSource>();
    return Current().get();
}

WallClock::FixedSource& WallClock::UseFixed(int64_t utcTicks, int64_t offsetSeconds) {
    return static_cast<FixedSource&>(*SetSource(std::make_unique<FixedSource>(utcTicks, offsetSeconds)));
}

int64_t WallClock::TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Time fields are not range-checked but simply added: hour 24 gives midnight of the next day.
    return UnixEpochTicks + (days * 86'400 + hour * 3600 + minute * 60 + second) * TicksPerSecond;
}

}  // namespace engine
