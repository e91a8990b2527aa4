/*
 * Pins down the text that TextFormat produces for number patterns, integers, strings, alignment
 * and locale separators, and the errors it raises. Single numbers run through a table of cases,
 * while the other tests cover argument lists, size limits and malformed input. The separators come
 * from Device, which is shared state, so the fixture resets it around each test.
 */
#include "engine/core/TextFormat.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"

namespace {

using engine::TextFormat;

class TextFormatTest : public testing::Test {
protected:
    // Reset on both sides: a test starts from the defaults whatever ran before it, and a changed
    // separator does not leak into later tests.
    TextFormatTest() { engine::Device::Reset(); }
    ~TextFormatTest() override { engine::Device::Reset(); }
};

struct OneCase {
    const char* format;
    double value;
    const char* expected;
};
class FormatOneNumber : public TextFormatTest, public testing::WithParamInterface<OneCase> {};

TEST_P(FormatOneNumber, WritesTheNumberAsTheFormatSays) {
    EXPECT_EQ(TextFormat::Format(GetParam().format, {GetParam().value}), GetParam().expected);
}

// Plain "{0}" switches to an exponent at 1e15 and for 0.00001, but not at 1e14 or 0.0001. Halves
// round away from zero: 2.125 gives 2.13 and -2.125 gives -2.13. The double nearest 1.005 lies
// slightly below it, so only rounding its 15-digit decimal form gives 1.01. A negative that rounds
// to zero loses its sign, and "%" multiplies by 100 first, so 0.256 becomes 25.6 and then 26%.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatOneNumber,
    testing::Values(OneCase{"{0}", 1.5, "1.5"}, OneCase{"{0}", 2.0, "2"}, OneCase{"{0}", 1e15, "1E+15"},
                    OneCase{"{0}", 1e14, "100000000000000"}, OneCase{"{0}", 0.00001, "1E-05"},
                    OneCase{"{0}", 0.0001, "0.0001"}, OneCase{"{0}", -2.5e20, "-2.5E+20"},
                    OneCase{"{0:0.00}", 1.5, "1.50"}, OneCase{"{0:0.00}", 1.005, "1.01"},  // 15-digit form
                    OneCase{"{0:0.00}", 2.125, "2.13"}, OneCase{"{0:0.00}", -2.125, "-2.13"},
                    OneCase{"{0:0.00}", -0.001, "0.00"}, OneCase{"{0:0}", 2.5, "3"},
                    OneCase{"{0:0}", 0.4, "0"}, OneCase{"{0:#}", 0.0, ""}, OneCase{"{0:#.##}", 0.5, ".5"},
                    OneCase{"{0:0.##}", 1.0, "1"}, OneCase{"{0:0.0#}", 1.234, "1.23"},
                    OneCase{"{0:00}", 7.0, "07"}, OneCase{"{0:#,##0}", 1234567.0, "1,234,567"},
                    OneCase{"{0:0%}", 0.256, "26%"}, OneCase{"{0:x0.0'k'}", 1.25, "x1.3k"},
                    OneCase{"{0:F1}", 1.25, "1.3"}, OneCase{"{0:F0}", 0.5, "1"},
                    OneCase{"{0:N0}", 1234.5, "1,235"}, OneCase{"{0:N2}", 1234.5, "1,234.50"},
                    OneCase{"{0:P0}", 0.5, "50 %"}));

TEST_F(TextFormatTest, IntegersTextsAndSeveralArguments) {
    EXPECT_EQ(TextFormat::Format("{0}/{1} {2}", {3, 10, "slots"}), "3/10 slots");
    EXPECT_EQ(TextFormat::Format("{1}{0}", {"K", 1.5}), "1.5K");
    EXPECT_EQ(TextFormat::Format("{0:D3}", {7}), "007");
    // D3 counts digits only, so the sign comes on top of the three.
    EXPECT_EQ(TextFormat::Format("{0:D3}", {-7}), "-007");
    EXPECT_EQ(TextFormat::Format("{0:0.00}{1}", {1.5, "K"}), "1.50K");
    EXPECT_EQ(TextFormat::Format("{{{0}}}", {5}), "{5}");
    // A positive alignment pads on the left and a negative one on the right.
    EXPECT_EQ(TextFormat::Format("[{0,4}|{1,-4}]", {12, "ab"}), "[  12|ab  ]");
    EXPECT_EQ(TextFormat::Format("{0,-999999}", {1}).size(), 999999u) << "the widest alignment";
    // Widened to double, 0.1f is about 0.100000001; the text must keep to the precision of a
    // float.
    EXPECT_EQ(TextFormat::Format("{0}", {0.1f}), "0.1");
    EXPECT_EQ(TextFormat::FormatValue(3.14159, "0.00"), "3.14");
}

TEST_F(TextFormatTest, ATextOfManyWideItemsThrowsInsteadOfGrowingWithoutBound) {
    // Each item is within its own cap; together they would build megabytes per item repeated.
    const std::string wide = "{0,999999}{0,999999}";
    try {
        TextFormat::Format(wide, {1});
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "formatted " << wide;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(wide), std::string::npos) << e.what();
    }
    const std::string big(900000, 'x');
    EXPECT_THROW(TextFormat::Format("{0}{0}", {big}), std::invalid_argument) << "long arguments count too";
    // Two letters plus 999,999 make 1,000,001 characters, which is accepted, while the 1,800,000
    // above are refused, so the total limit lies between them.
    EXPECT_EQ(TextFormat::Format("ab{0,999999}", {1}).size(), 1000001u) << "one widest item still fits";
}

TEST_F(TextFormatTest, NumbersUseTheDeviceSeparators) {
    engine::Device::Edit().decimalSeparator = ",";
    EXPECT_EQ(TextFormat::Format("{0:0.00}", {1.5}), "1,50");
    // Only the decimal separator was set, yet the group separator turns from a comma into a point,
    // so the two never coincide.
    EXPECT_EQ(TextFormat::Format("{0:N1}", {1234.5}), "1.234,5");
    EXPECT_EQ(TextFormat::Format("{0}", {0.25}), "0,25");
}

// Some of these are well formed but do not suit the single argument 1.5: "{1}" has no argument to
// take and "{0:D2}" needs an integer. The alignments start one past the accepted 999,999 and go on
// to -2147483648, which has no positive counterpart in 32 bits, and to a number that does not fit
// in 32 bits at all.
TEST_F(TextFormatTest, MalformedTextsThrowNamingTheText) {
    for (const char* bad : {"{0", "0}", "{x}", "{1}", "{0:D2}", "{0,a}", "{-1}", "{0,1000000}",
                            "{0,-1000000}", "{0,2000000000}", "{0,-2147483648}", "{0,99999999999}"}) {
        try {
            TextFormat::Format(bad, {1.5});
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

}  // namespace
