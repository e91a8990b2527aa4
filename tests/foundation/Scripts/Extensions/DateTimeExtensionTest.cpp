/*
 * Checks the countdown texts in minute and hour form and the comparison of calendar dates. A
 * parameterised suite sends each row of seconds through both formats, while plain tests cover
 * float input and date order. The functions are static and take all their input as arguments, so
 * the cases need no fixture.
 */
#include <limits>

#include <gtest/gtest.h>

#include "foundation/Scripts/Extensions/DateTimeExtension.h"

namespace {

using foundation::DateTimeExtension;

struct TimeTextCase {
    int seconds;
    const char* minutes;
    const char* hours;
};
class CountDownText : public testing::TestWithParam<TimeTextCase> {};

TEST_P(CountDownText, WritesPaddedFields) {
    EXPECT_EQ(DateTimeExtension::GetMinuteFormat(GetParam().seconds), GetParam().minutes);
    EXPECT_EQ(DateTimeExtension::GetHourFormat(GetParam().seconds), GetParam().hours);
}

// 6000 s is 100 minutes, so the minute field is padded to two digits but may grow past them; the
// hour form carries the same value to 01:40:00. For -5 the sign fills the padding place.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountDownText,
    testing::Values(TimeTextCase{0, "00:00", "00:00:00"}, TimeTextCase{59, "00:59", "00:00:59"},
                    TimeTextCase{65, "01:05", "00:01:05"}, TimeTextCase{600, "10:00", "00:10:00"},
                    TimeTextCase{6000, "100:00", "01:40:00"}, TimeTextCase{3725, "62:05", "01:02:05"},
                    TimeTextCase{-5, "00:-5", "00:00:-5"}));

TEST(CountDownFloatText, TruncatesTowardZero) {
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(61.9f), "01:01");
    EXPECT_EQ(DateTimeExtension::GetHourFormat(3725.99f), "01:02:05");
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(std::numeric_limits<float>::quiet_NaN()), "00:00");
    // 1e20 is far beyond the int range, so no particular text is expected.
    EXPECT_NO_FATAL_FAILURE(DateTimeExtension::ToMinuteFormat(1e20f));
}

TEST(DayAfter, ComparesCalendarDatesYearFirst) {
    using engine::DateTime;
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2025, 1, 1, 0, 0), DateTime(2024, 12, 31, 23, 59)));
    // 22 hours apart but on one date: the time of day does not count.
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(DateTime(2025, 1, 1, 23, 0), DateTime(2025, 1, 1, 1, 0)));
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(DateTime(2024, 12, 31), DateTime(2025, 1, 1)));
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2025, 3, 1), DateTime(2025, 2, 28)));
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2025, 3, 5), DateTime(1, 1, 1)));
}

}  // namespace
