/*
 * Checks a number stored as a base and an exponent, worth base × 1000^exponent, through
 * normalising, arithmetic, conversion, rounding, text and comparison. Mostly table-driven suites
 * feed in pairs and compare the resulting pair or string. Many cases start from pairs outside
 * normal form, since some operations normalise their input and others must keep it as it is. The
 * rest cover the limits: negative, non-finite and zero bases, and exponents at the ends of int.
 */
#include "foundation/Scripts/Common/BigNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"

namespace {

using foundation::BigNumber;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Display texts read the device's decimal separator; each test starts from the default device.
class BigNumberText : public testing::Test {
protected:
    BigNumberText() { engine::Device::Reset(); }
    // Resetting on the way out as well keeps a changed separator from leaking into tests that do
    // not use this fixture.
    ~BigNumberText() override { engine::Device::Reset(); }
};

struct NormalizeCase {
    BigNumber in;
    double base;
    int exponent;
};
class BigNumberNormalize : public testing::TestWithParam<NormalizeCase> {};

TEST_P(BigNumberNormalize, ReachesNormalForm) {
    const auto& c = GetParam();
    const BigNumber n = c.in.normalized();
    EXPECT_DOUBLE_EQ(n.baseValue, c.base);
    EXPECT_EQ(n.exponent, c.exponent);
}

// Assigns the fields directly, so a case can hold a pair that is not normalised, negative or
// non-finite without a converting constructor rejecting or changing it.
BigNumber Raw(double base, int exponent) {
    BigNumber n;
    n.baseValue = base;
    n.exponent = exponent;
    return n;
}

// Each step moves a factor of 1000 between base and exponent: 0.002 at 2 becomes 2 at 1, and 1e9
// at 0 becomes 1 at 3. Small bases are raised only while the exponent is above 0, so 0.0000005 at
// 2 stops at 0.5 at 0, and 0.5 at -1 stays put. Zero drops its exponent altogether.
INSTANTIATE_TEST_SUITE_P(Cases, BigNumberNormalize,
                         testing::Values(NormalizeCase{Raw(0.002, 2), 2, 1},
                                         NormalizeCase{Raw(0.0000005, 2), 0.5, 0},
                                         NormalizeCase{Raw(0, 5), 0, 0}, NormalizeCase{Raw(1500, 0), 1.5, 1},
                                         NormalizeCase{Raw(0.5, 0), 0.5, 0}, NormalizeCase{Raw(5, -2), 5, -2},
                                         NormalizeCase{Raw(0.5, -1), 0.5, -1},
                                         // A negative base is never moved, whatever its size.
                                         NormalizeCase{Raw(-5000, 0), -5000, 0},
                                         NormalizeCase{Raw(-0.001, 3), -0.001, 3},
                                         NormalizeCase{Raw(1e9, 0), 1, 3}));

// Infinity divided by 1000 is still infinity, so dividing until the base falls below 1000 would
// never end. Both values must come back with their exponent unchanged.
TEST(BigNumber, NonFiniteBaseIsLeftAloneInsteadOfLoopingForever) {
    const BigNumber inf = Raw(kInf, 1).normalized();
    EXPECT_TRUE(std::isinf(inf.baseValue));
    EXPECT_EQ(inf.exponent, 1);
    const BigNumber nan = Raw(kNaN, 2).normalized();
    EXPECT_TRUE(std::isnan(nan.baseValue));
    EXPECT_EQ(nan.exponent, 2);
}

// The sign rule belongs to the single-amount constructor and to scalar factors and divisors. The
// base and exponent constructor accepts -1, which leaves room for negative differences.
TEST(BigNumber, ConstructorFromDoubleRejectsNegativeAmounts) {
    EXPECT_THROW(BigNumber(-1.0), std::invalid_argument);
    try {
        BigNumber(-0.5);
    } catch (const std::invalid_argument& e) {
        // The message itself is checked, so rewording it breaks this test.
        EXPECT_STREQ(e.what(), "Số tiền không thể âm");
    }
    EXPECT_THROW(BigNumber(2, 0) * -2.0, std::invalid_argument);
    EXPECT_THROW(BigNumber(2, 0) * -2.0f, std::invalid_argument);
    EXPECT_THROW(BigNumber(2, 0) / -2.0f, std::invalid_argument);
    EXPECT_NO_THROW(BigNumber(-1, 0));
    EXPECT_DOUBLE_EQ(BigNumber(1500.0).baseValue, 1.5);
    EXPECT_EQ(BigNumber(1500.0).exponent, 1);
}

// 1500 at 0 equals 1.5 at 1, but copying must not rewrite one as the other, or values entered by
// hand would change their stored form.
TEST(BigNumber, CopiesKeepDesignerValuesAsTheyAre) {
    const BigNumber designer = Raw(1500, 0);
    const BigNumber copy = designer;
    EXPECT_DOUBLE_EQ(copy.baseValue, 1500);
    EXPECT_EQ(copy.exponent, 0);
}

struct ArithmeticCase {
    const char* name;
    // The operation has already run when the case is built, so the test body only compares the
    // pair.
    BigNumber result;
    double base;
    int exponent;
};
class BigNumberArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigNumberArithmetic, GivesTheExpectedPair) {
    const auto& c = GetParam();
    // The bases are compared with a tolerance because scaling by 1000 and adding, as in 0.005 + 2,
    // can round in the last bits.
    EXPECT_NEAR(c.result.baseValue, c.base, 1e-12);
    EXPECT_EQ(c.result.exponent, c.exponent);
}

// Sums bring the smaller operand to the larger exponent: 5 at 0 becomes 0.005 at 1, and adding 2
// gives 2.005 at 1. Products multiply bases and add exponents: 20 × 50 = 1000 at 3, normalised to
// 1 at 4. Quotients subtract exponents: 3 / 2 = 1.5 at 0 - 1 = -1. Division by zero yields 0 at 0
// and neither throws nor gives infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberArithmetic,
    testing::Values(ArithmeticCase{"SumCarries", BigNumber(600, 0) + BigNumber(500, 0), 1.1, 1},
                    ArithmeticCase{"SumScalesSmallerIntoLarger", BigNumber(5, 0) + BigNumber(2, 1), 2.005, 1},
                    ArithmeticCase{"SumOfLargerFirst", BigNumber(2, 1) + BigNumber(5, 0), 2.005, 1},
                    // Too small to register against the other operand.
                    ArithmeticCase{"TinyOperandIsLost", BigNumber(1, 7) + BigNumber(1, 0), 1, 7},
                    ArithmeticCase{"DifferenceStaysNegative", BigNumber(5, 0) - BigNumber(2, 1), -1.995, 1},
                    ArithmeticCase{"Product", BigNumber(20, 1) * BigNumber(50, 2), 1, 4},
                    ArithmeticCase{"ProductByDouble", BigNumber(1.5, 1) * 2.0, 3, 1},
                    ArithmeticCase{"ProductByFloat", BigNumber(1.5, 1) * 1000.0f, 1.5, 2},
                    ArithmeticCase{"ProductByInt", BigNumber(2, 2) * 3, 6, 2},
                    ArithmeticCase{"Quotient", BigNumber(3, 0) / BigNumber(2, 1), 1.5, -1},
                    ArithmeticCase{"QuotientByZeroAmount", BigNumber(4, 1) / BigNumber::Zero, 0, 0},
                    ArithmeticCase{"QuotientByZeroFloat", BigNumber(4, 1) / 0.0f, 0, 0},
                    ArithmeticCase{"QuotientByFloat", BigNumber(3, 1) / 2.0f, 1.5, 1}),
    [](const testing::TestParamInfo<ArithmeticCase>& p) { return std::string(p.param.name); });

// The pairs convert to plain values: 5 - 2000 = -1995, and 3 / 2000 = 0.0015, so neither a minus
// sign nor a negative exponent is lost.
TEST(BigNumber, ConversionsKeepNegativeAndSmallValues) {
    EXPECT_DOUBLE_EQ((BigNumber(5, 0) - BigNumber(2, 1)).ToDouble(), -1995);
    EXPECT_NEAR((BigNumber(3, 0) / BigNumber(2, 1)).ToDouble(), 0.0015, 1e-15);
    EXPECT_FLOAT_EQ(BigNumber(2.5, 2).ToFloat(), 2.5e6f);
    // 1000^13 is 1e39, above the largest float of about 3.4e38, while 1000^12 is 1e36 and still
    // fits.
    EXPECT_TRUE(std::isinf(BigNumber(1, 13).ToFloat()));
    EXPECT_FALSE(std::isinf(BigNumber(1, 12).ToFloat()));
    // A zero base is zero at any exponent, never 0 × infinity.
    EXPECT_EQ(Raw(0, 200).ToDouble(), 0.0);
    // 1000^20 is 1e60, which overflows float but not double, so this checks the zero rule at a
    // size where only the narrower type fails.
    EXPECT_EQ(Raw(0, 20).ToFloat(), 0.f);
}

// Signed overflow is undefined in C++, so exponents stop at the limits of int: max + max stays
// max, and min - 5 stays min. The bases are small (5 × 5 = 25), so normalising does not need to
// raise the exponent further.
TEST(BigNumber, ArithmeticSurvivesExtremeExponents) {
    const BigNumber big = Raw(5, std::numeric_limits<int>::max());
    const BigNumber product = big * big;  // the exponent sum must not overflow
    EXPECT_EQ(product.exponent, std::numeric_limits<int>::max());
    const BigNumber sum = BigNumber(1, 0) + Raw(1, std::numeric_limits<int>::max());
    // The exponents lie so far apart that the smaller operand vanishes and the larger base comes
    // through exactly.
    EXPECT_DOUBLE_EQ(sum.baseValue, 1);
    const BigNumber q = Raw(1, std::numeric_limits<int>::min()) / Raw(1, 5);
    EXPECT_EQ(q.exponent, std::numeric_limits<int>::min());
}

struct RoundCase {
    double base;
    double expected;
};
class BigNumberRoundToInt : public testing::TestWithParam<RoundCase> {};

// Only the base is rounded. The exponent of 3 must survive, so 2.5 at 3 becomes 2 at 3.
TEST_P(BigNumberRoundToInt, RoundsTiesToEvenAndStaysDefined) {
    BigNumber n = Raw(GetParam().base, 3);
    n.RoundToInt();
    EXPECT_EQ(n.baseValue, GetParam().expected);
    EXPECT_EQ(n.exponent, 3);
}

// Ties go to the even neighbour: 2.5 to 2, 3.5 to 4. Bases beyond 32 bits stop at the int limits
// and NaN becomes 0, because converting such values straight to int is undefined.
INSTANTIATE_TEST_SUITE_P(Cases, BigNumberRoundToInt,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{1.4, 1}, RoundCase{5e12, 2147483647.0},
                                         RoundCase{-5e12, -2147483648.0}, RoundCase{kNaN, 0}));

struct TextCase {
    BigNumber value;
    const char* toString;
};
class BigNumberToString : public BigNumberText, public testing::WithParamInterface<TextCase> {};

TEST_P(BigNumberToString, WritesTheShortDisplayText) {
    EXPECT_EQ(GetParam().value.ToString(), GetParam().toString);
}

// At exponent 0 the text is a whole number with ties to even, so 2.5 gives "2" and 999.5 gives
// "1000". With a suffix, a whole base has no decimals ("2K") and others get two ("1.50K").
// Suffixes reach exponent 11; from 12 on the power of ten is written, 12 × 3 = 36. The input is
// not normalised first, so 1500 at 0 prints "1500", and 999.999 at 1 rounds to "1000.00K" without
// moving up to M.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberToString,
    testing::Values(TextCase{BigNumber(1500.0), "1.50K"}, TextCase{BigNumber(2000.0), "2K"},
                    TextCase{BigNumber(1e9), "1B"}, TextCase{BigNumber(0.5), "0"},
                    TextCase{BigNumber(1.5), "2"}, TextCase{BigNumber(2.5), "2"},
                    TextCase{BigNumber(999.5), "1000"}, TextCase{BigNumber(1, 11), "1ff"},
                    TextCase{BigNumber(1, 12), "1e36"}, TextCase{BigNumber(2.5, 12), "2.50e36"},
                    TextCase{BigNumber(15, 2), "15M"}, TextCase{BigNumber(1, 8), "1bb"},
                    TextCase{BigNumber(1, 9), "1dd"}, TextCase{Raw(1500, 0), "1500"},
                    // Two decimals from the 15-digit form, halves away from zero: 1.005 is 1.00499999...
                    TextCase{BigNumber(1.005, 1), "1.01K"}, TextCase{BigNumber(2.125, 1), "2.13K"},
                    TextCase{BigNumber(999.999, 1), "1000.00K"}, TextCase{BigNumber(1.004, 2), "1.00M"},
                    TextCase{BigNumber(-1.995, 1), "-2.00K"},
                    // Beyond 32 bits at exponent 0 (a designer or negative value) keeps its digits.
                    TextCase{Raw(-5e9, 0), "-5000000000"},
                    // A negative exponent shows the plain value.
                    TextCase{BigNumber(3, 0) / BigNumber(2, 1), "0"}, TextCase{Raw(2500, -1), "2"},
                    TextCase{Raw(kInf, 1), "InfinityK"}));

// Ties differ from ToString here: 1.25 goes to the even 1.2, whereas ToString takes 2.125 up to
// 2.13. A result that rounds to a whole number drops its decimals, so 1.96 gives "2K". At exponent
// 0 the requested decimal is ignored and 2.5 gives "2".
TEST_F(BigNumberText, RoundStringRoundsTiesToEvenWithoutTrailingZeros) {
    EXPECT_EQ(BigNumber(1.25, 1).RoundString(1), "1.2K");
    EXPECT_EQ(BigNumber(1.35, 1).RoundString(1), "1.4K");
    EXPECT_EQ(BigNumber(12.7, 2).RoundString(0), "13M");
    EXPECT_EQ(BigNumber(1.6, 1).RoundString(1), "1.6K");
    EXPECT_EQ(BigNumber(1.96, 1).RoundString(1), "2K");
    EXPECT_EQ(BigNumber(2, 1).RoundString(1), "2K");
    EXPECT_EQ(BigNumber(2.5).RoundString(1), "2");
    EXPECT_EQ(BigNumber(7.25, 12).RoundString(1), "7.2e36");
}

// Saved text must read back the same on a device with another separator, so ValueString keeps the
// dot while both display methods switch to the comma.
TEST_F(BigNumberText, DisplayTextsUseTheDeviceSeparatorButTheSavedTextNever) {
    engine::Device::Edit().decimalSeparator = ",";
    EXPECT_EQ(BigNumber(1500.0).ToString(), "1,50K");
    EXPECT_EQ(BigNumber(1.6, 1).RoundString(1), "1,6K");
    EXPECT_EQ(BigNumber(1.5, 1).ValueString(), "1.5|1");
}

TEST(BigNumber, ValueStringIsExactAndUnnormalised) {
    EXPECT_EQ(BigNumber(1.5, 1).ValueString(), "1.5|1");
    EXPECT_EQ(BigNumber::Zero.ValueString(), "0|0");
    EXPECT_EQ(BigNumber(250, 2).ValueString(), "250|2");
    EXPECT_EQ(Raw(1500, 0).ValueString(), "1500|0");
    EXPECT_EQ(Raw(-1.995, 1).ValueString(), "-1.995|1");
    // This sum is 0.30000000000000004 as a double and needs 17 significant digits. Shorter text
    // would read back as 0.3, a different value.
    const double awkward = 0.1 + 0.2;
    const std::string text = BigNumber(awkward, 0).ValueString();
    EXPECT_EQ(std::stod(text.substr(0, text.find('|'))), awkward);
}

TEST(BigNumber, ParseReadsVietnameseScientificText) {
    // The power of ten is split by 3: 6 / 3 = 2 becomes the exponent and 6 mod 3 = 0 leaves the
    // base at 1.5. Bases in this test are compared at float precision.
    const BigNumber a = BigNumber::Parse("1,5E+6");
    EXPECT_FLOAT_EQ(static_cast<float>(a.baseValue), 1.5f);
    EXPECT_EQ(a.exponent, 2);
    const BigNumber b = BigNumber::Parse("1.5E+6");  // '.' groups digits there
    EXPECT_FLOAT_EQ(static_cast<float>(b.baseValue), 15.f);
    EXPECT_EQ(b.exponent, 2);
    // 2,79 is cut to 2.7, then multiplied by 10^1 to give 27; the exponent is 4 / 3 = 1.
    const BigNumber c = BigNumber::Parse("2,79E+4");  // truncated to one decimal, times 10^(4 mod 3)
    EXPECT_FLOAT_EQ(static_cast<float>(c.baseValue), 27.f);
    EXPECT_EQ(c.exponent, 1);
}

// The three texts have no separator, two separators and no characters at all. The message repeats
// the rejected text, which for the empty one leaves nothing after the prefix.
TEST(BigNumber, ParseRejectsTextWithoutExactlyOneSeparator) {
    for (const char* text : {"12", "1E+2E+3", ""}) {
        try {
            BigNumber::Parse(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid: ") + text);
        }
    }
    // Halves that are not numbers must also end in a runtime_error. The invalid_argument that
    // std::stod and std::stoi throw is a logic_error and would fail here.
    EXPECT_THROW(BigNumber::Parse("abcE+3"), std::runtime_error);
    EXPECT_THROW(BigNumber::Parse("1,5E+x"), std::runtime_error);
}

// The operators see 1500 at 0 and 1.5 at 1 as equal. CompareTo takes the stored pairs and lets the
// exponent decide, so exponent 0 ranks below exponent 1 although the values match. Sorting raw
// pairs with it can therefore differ from using the operators.
TEST(BigNumber, ComparisonsNormaliseButCompareToDoesNot) {
    const BigNumber designer = Raw(1500, 0);
    const BigNumber normal = BigNumber(1.5, 1);
    EXPECT_TRUE(designer <= normal);
    EXPECT_TRUE(designer >= normal);
    EXPECT_FALSE(designer < normal);
    EXPECT_EQ(designer.CompareTo(normal), -1);
    EXPECT_EQ(normal.CompareTo(designer), 1);
    EXPECT_EQ(BigNumber(2, 1).CompareTo(BigNumber(2, 1)), 0);
    EXPECT_TRUE(BigNumber(999, 0) < BigNumber(1, 1));
    EXPECT_TRUE(BigNumber(5, 2) > BigNumber(4, 2));
    // The operands themselves are left as they were.
    EXPECT_DOUBLE_EQ(designer.baseValue, 1500);
}

// The bounds are 1000 and 5000: 10 is raised to the lower one and 9000 is cut to the upper one.
TEST(BigNumber, ClampGivesANormalisedBound) {
    const BigNumber lo(1, 1), hi(5, 1);
    EXPECT_DOUBLE_EQ(BigNumber::Clamp(BigNumber(10, 0), lo, hi).baseValue, 1);
    EXPECT_DOUBLE_EQ(BigNumber::Clamp(BigNumber(9, 1), lo, hi).baseValue, 5);
    // 2000 lies between the bounds, yet it comes back as 2 at 1, so a value within range is
    // normalised as well.
    const BigNumber mid = BigNumber::Clamp(Raw(2000, 0), lo, hi);
    EXPECT_DOUBLE_EQ(mid.baseValue, 2);
    EXPECT_EQ(mid.exponent, 1);
}

}  // namespace
