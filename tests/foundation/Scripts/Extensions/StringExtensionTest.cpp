/*
 * Checks padding, repeating, colour tags and length counting, with lengths measured in UTF-16
 * units. Padding adds the whole fill text once per missing unit and leaves a string that is
 * already long enough as it is.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/Scripts/Extensions/StringExtension.h"

namespace {

using foundation::StringExtension;

struct FillCase {
    const char* str;
    const char* fill;
    int maxLength;
    const char* before;
    const char* after;
};
class Fill : public testing::TestWithParam<FillCase> {};

TEST_P(Fill, PadsByTheMissingLengthInTextUnits) {
    const auto& c = GetParam();
    EXPECT_EQ(StringExtension::FillBefore(c.str, c.fill, c.maxLength), c.before);
    EXPECT_EQ(StringExtension::FillAfter(c.str, c.fill, c.maxLength), c.after);
}

// "a" lacks 2 units of 3, so "xy" goes in twice and the result has 5 units, more than maxLength.
INSTANTIATE_TEST_SUITE_P(Cases, Fill,
                         testing::Values(FillCase{"7", "0", 2, "07", "70"},
                                         FillCase{"123", "0", 2, "123", "123"},
                                         FillCase{"ab", "-", 4, "--ab", "ab--"},
                                         FillCase{"a", "xy", 3, "xyxya", "axyxy"},
                                         // "é" is one unit, a face beyond the basic plane two.
                                         FillCase{"é", "0", 2, "0é", "é0"}, FillCase{"😀", "0", 2, "😀", "😀"}));

TEST(StringHelpers, LoopAndColourTags) {
    EXPECT_EQ(StringExtension::Loop("ab", 3), "ababab");
    EXPECT_EQ(StringExtension::Loop("ab", 0), "");
    EXPECT_EQ(StringExtension::Loop("ab", -2), "");
    // 0.5 * 255 = 127.5 ends as 128, hex 80, and alpha is left out of the tag. Channels outside 0
    // to 1 are clamped: 2 gives FF and -1 gives 00.
    EXPECT_EQ(StringExtension::GetColorText("x", engine::Color(1.f, 0.5f, 0.f, 0.2f)),
              "<color=#FF8000>x</color>");
    EXPECT_EQ(StringExtension::GetColorText("y", engine::Color(2.f, -1.f, 0.f, 1.f)),
              "<color=#FF0000>y</color>");
    EXPECT_EQ(StringExtension::Utf16Length("a😀é"), 4);
}

}  // namespace
