#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        clock = &engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 6, 15, 12, 0, 0), 7 * 3600);
    }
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
    EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()),
              static_cast<uint64_t>(utc.Ticks()) | 0x4000000000000000ULL);
    const DateTime local = DateTime::Now();
    const int64_t bin = local.ToBinary();
    EXPECT_LT(bin, 0);  // top bit
    EXPECT_EQ(bin & 0x3FFFFFFFFFFFFFFF, local.Ticks() - 7 * 3600 * DateTime::TicksPerSecond);
    const auto back = DateTime::FromBinary(bin);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, local);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, LocalTimeBeforeTheOffsetWrapsAndComesBack) {
    const DateTime early(3, DateTimeKind::Local);  // UTC ticks would be negative
    const auto back = DateTime::FromBinary(early.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), 3);
}

TEST_F(DateTimeTest, BinaryDataBeyondTheCalendarIsRefused) {
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
    EXPECT_FALSE(DateTime::FromBinary(0x3FFFFFFFFFFFFFFF));
}

}  // namespace
