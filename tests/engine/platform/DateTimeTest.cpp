/*
 * Tests DateTime's calendar fields, its 64-bit binary form and its month and year arithmetic. The
 * fixture replaces the wall clock with a fixed instant and UTC offset, so that Now, UtcNow and the
 * conversion of local times give the same results on any machine. The AddMonths table runs on a
 * plain fixture, since its results depend on the given dates alone.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        // Noon UTC with an offset of seven hours in seconds, so local time is 19:00 on the same
        // day.
        clock = &engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 6, 15, 12, 0, 0), 7 * 3600);
    }
    // The clock source is shared by the whole process; left in place, the fixed one would carry
    // over into later tests.
    ~DateTimeTest() override { engine::WallClock::Reset(); }
    engine::WallClock::FixedSource* clock;
};

TEST_F(DateTimeTest, CalendarFieldsOfTicks) {
    const DateTime d(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    // A default DateTime is the first day of year 1, the lowest date; MaxTicks below falls on the
    // last day of 9999.
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime().Month(), 1);
    EXPECT_EQ(DateTime().Day(), 1);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).Year(), 9999);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).Day(), 31);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, NowIsLocalWallTime) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.Hour(), 19);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 12);
    EXPECT_EQ(now.ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, BinaryFormKeepsKindAndInstant) {
    EXPECT_EQ(DateTime().ToBinary(), 0);
    const DateTime utc(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The low 62 bits hold ticks and the top two hold the kind: bit 62 marks Utc, and neither bit
    // is set for the default value, which gives 0.
    EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()),
              static_cast<uint64_t>(utc.Ticks()) | 0x4000000000000000ULL);
    const DateTime local = DateTime::Now();
    const int64_t bin = local.ToBinary();
    EXPECT_LT(bin, 0);  // top bit
    // A local time is stored as its UTC ticks, so seven hours are taken off on writing and put
    // back by FromBinary. Reading therefore depends on the offset then in force.
    EXPECT_EQ(bin & 0x3FFFFFFFFFFFFFFF, local.Ticks() - 7 * 3600 * DateTime::TicksPerSecond);
    const auto back = DateTime::FromBinary(bin);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, local);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, LocalTimeBeforeTheOffsetWrapsAndComesBack) {
    const DateTime early(3, DateTimeKind::Local);  // UTC ticks would be negative
    // Taking seven hours from 3 ticks goes below zero and wraps within the 62 tick bits.
    // FromBinary has to recognise this and undo it rather than refuse the value as too large.
    const auto back = DateTime::FromBinary(early.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), 3);
}

TEST_F(DateTimeTest, BinaryDataBeyondTheCalendarIsRefused) {
    // One tick past the last valid one, then all 62 tick bits set. Neither has a kind bit, so no
    // offset applies and both must come back empty.
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
    EXPECT_FALSE(DateTime::FromBinary(0x3FFFFFFFFFFFFFFF));
}

struct AddMonthsCase {
    DateTime from;
    int months;
    DateTime expected;
};
class DateTimeAddMonths : public testing::TestWithParam<AddMonthsCase> {};
// The day is kept if the target month has it and otherwise drops to that month's last day, while
// the time of day stays. Results outside the calendar stop at its ends: February of year 1 less
// two months gives the default value, and December 9999 plus one gives MaxTicks.
TEST_P(DateTimeAddMonths, ClampsTheDayToTheTargetMonth) {
    const auto& c = GetParam();
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeAddMonths,
    testing::Values(AddMonthsCase{DateTime(2025, 1, 31), 1, DateTime(2025, 2, 28)},
                    AddMonthsCase{DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},   // leap year
                    AddMonthsCase{DateTime(2100, 1, 31), 1, DateTime(2100, 2, 28)},   // century, not leap
                    AddMonthsCase{DateTime(2000, 1, 31), 1, DateTime(2000, 2, 29)},   // 400th year, leap
                    AddMonthsCase{DateTime(2025, 3, 31), -1, DateTime(2025, 2, 28)},  // backwards
                    AddMonthsCase{DateTime(2025, 5, 31), 1, DateTime(2025, 6, 30)},
                    AddMonthsCase{DateTime(2025, 12, 15), 1, DateTime(2026, 1, 15)},  // over the year
                    AddMonthsCase{DateTime(2025, 1, 15), -1, DateTime(2024, 12, 15)},
                    AddMonthsCase{DateTime(2025, 1, 15), -13, DateTime(2023, 12, 15)},
                    AddMonthsCase{DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
                    AddMonthsCase{DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
                    AddMonthsCase{DateTime(2025, 8, 31, 23, 59, 59), 1, DateTime(2025, 9, 30, 23, 59, 59)},
                    AddMonthsCase{DateTime(2025, 6, 10), 0, DateTime(2025, 6, 10)},
                    AddMonthsCase{DateTime(1, 2, 1), -2, DateTime()},                         // before year 1
                    AddMonthsCase{DateTime(9999, 12, 1), 1, DateTime(DateTime::MaxTicks)}));  // after 9999

TEST_F(DateTimeTest, AddYearsKeepsKindAndMovesLeapDay) {
    const DateTime leap(2024, 2, 29, 8, 30, 0, DateTimeKind::Utc);
    const DateTime next = leap.AddYears(1);
    EXPECT_EQ(next, DateTime(2025, 2, 28, 8, 30, 0));
    // Equality ignores the kind, as the Utc result above equals a DateTime built without one, so
    // the kind needs its own check.
    EXPECT_EQ(next.Kind(), DateTimeKind::Utc);
    // 2020 is a leap year too, so the 29th survives.
    EXPECT_EQ(leap.AddYears(-4), DateTime(2020, 2, 29, 8, 30, 0));
}

}  // namespace
