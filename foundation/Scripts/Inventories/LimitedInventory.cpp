/*
 * Works out refills from the clock instead of ticking: Refill compares a saved start time with
 * now, credits the whole units that fit in between and moves the start forward by just those
 * units. OnComsume sets a new start when a full item is drawn on. The start is stored as text,
 * which FormatStart writes and ParseStart reads back.
 */
#include "foundation/Scripts/Inventories/LimitedInventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace foundation {

namespace {
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    auto [end, error] = std::from_chars(begin, begin + digits, out);
    // Parsing can stop early, as at the dash in "20-4", so all the digits must be used up; `at`
    // moves only on success.
    if (error != std::errc() || end != begin + digits) return false;
    at += digits;
    return true;
}
bool Expect(std::string_view text, size_t& at, char ch) {
    if (at >= text.size() || text[at] != ch) return false;
    ++at;
    return true;
}
}  // namespace

std::string LimitedInventory::FormatStart(const engine::DateTime& value) {
    // Converted first, because the text ends in a literal Z.
    const engine::DateTime utc = value.ToUniversalTime();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                       utc.Minute(), utc.Second());
}

std::optional<engine::DateTime> LimitedInventory::ParseStart(std::string_view text) {
    // "yyyy-MM-ddTHH:mm:ss", then "Z" for UTC or nothing for local time.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    size_t at = 0;
    if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, second)) {
        return std::nullopt;
    }
    const bool utc = at < text.size() && text[at] == 'Z';
    if (utc) ++at;
    // Text left after the seconds or the Z makes the whole value unreadable.
    if (at != text.size()) return std::nullopt;
    // February allows 29 here; the leap test below then refuses 2023-02-29 and 1900-02-29 but
    // accepts 2024-02-29 and 2000-02-29.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second,
                            utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Local);
}

engine::DateTime LimitedInventory::TimeStartCountDownHeart() const {
    const std::string key = TIME_START_COUNT_DOWN_KEY();
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    // Nothing saved yet is a normal state, so unlike a damaged text it is not reported.
    if (text.empty()) return engine::DateTime::Now();
    if (auto parsed = ParseStart(text)) return *parsed;
    PlayerPrefsExtension::ReportUnreadable(key, text, "not a yyyy-MM-ddTHH:mm:ssZ time", "the time now");
    return engine::DateTime::Now();
}

void LimitedInventory::SetTimeStartCountDownHeart(const engine::DateTime& value) {
    engine::PlayerPrefs::SetString(TIME_START_COUNT_DOWN_KEY(), FormatStart(value));
}

int LimitedInventory::Refill() {
    if (IsFull()) return 0;
    const engine::DateTime start = TimeStartCountDownHeart();
    const int64_t nowTicks = engine::DateTime::UtcNow().Ticks();
    const int64_t startTicks = start.ToUniversalTime().Ticks();
    // A device clock set back before the start counts as no time passed, so no units are taken
    // away.
    const int64_t elapsed = std::max<int64_t>(0, (nowTicks - startTicks) / engine::DateTime::TicksPerSecond);
    // Has to stand before the divisions below, which would fail on zero.
    if (TimeRefill <= 0) return 0;

    const int64_t units = elapsed / TimeRefill;
    // Summed in 64 bits and capped before the cast, since a long absence can earn far more units
    // than fit: 3 held, 4 earned and a cap of 5 give 5.
    const int64_t quantity = std::min<int64_t>(static_cast<int64_t>(Quantity()) + units, MaxQuantity);
    SaveQuantity(static_cast<int>(quantity));
    // With TimeRefill 1800 and 4000 s elapsed, 2 units are earned, the start moves on by 3600 s
    // and 1400 s remain. Written even for 0 units: a missing start reads as now, and unless saved
    // it would be now again on each call and never earn anything.
    SetTimeStartCountDownHeart(start.AddTicks(units * TimeRefill * engine::DateTime::TicksPerSecond));
    return static_cast<int>(std::max<int64_t>(TimeRefill - elapsed % TimeRefill, 0));
}

void LimitedInventory::OnComsume(int before) {
    // Below the cap a count-down is already running, and its start is kept so that another
    // consumption does not lose the progress made.
    if (before >= MaxQuantity) SetTimeStartCountDownHeart(engine::DateTime::Now());
}

void LimitedInventory::Deserialize(const engine::DataReader& reader) {
    InventoryData::Deserialize(reader);
    reader.Read("MaxQuantity", MaxQuantity);
    reader.Read("TimeRefill", TimeRefill);
}

}  // namespace foundation
