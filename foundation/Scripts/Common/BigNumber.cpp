/*
 * Does the arithmetic, ordering, parsing and display of amounts held as a base times a power of
 * 1000. Arithmetic ends in Normalize, which carries a positive base of 1000 or more into the
 * exponent and, above exponent 0, borrows back when the base drops under 1. The comparison
 * operators normalise copies of both sides first, so authored values that are not in normal form
 * still compare by worth. Float and double operands become a BigNumber before use, so a negative
 * one throws.
 */
#include "foundation/Scripts/Common/BigNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/TextFormat.h"
#include "engine/platform/Device.h"
#include "engine/resources/DataReader.h"

namespace foundation {
namespace {

constexpr const char* kNegativeAmount = "Số tiền không thể âm";

// Exponent sums and differences of designer values could leave the 32-bit range.
int SaturateExponent(int64_t e) {
    // Two exponents of 2000000000 add up to 4000000000, which stops at INT_MAX here; a plain cast
    // would turn it negative.
    if (e > INT_MAX) return INT_MAX;
    if (e < INT_MIN) return INT_MIN;
    return static_cast<int>(e);
}

// Overflows to infinity from an exponent of 103 up. In operator+ that divides the far smaller
// amount down to 0, which is the wanted limit.
double Pow1000(int64_t e) { return std::pow(1000.0, static_cast<double>(e)); }

// The double order used for sorting: NaN below every number and equal to NaN.
int CompareDoubles(double a, double b) {
    // Both < and > are false for NaN, so without these tests it would count as equal to every
    // number and break a sort.
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Nearest integer, ties to even, as a 32-bit value; NaN gives 0, beyond the range its ends.
int ToInt32TiesEven(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: ties to even
    // The ends are tested before the cast because converting an out-of-range double to int is
    // undefined.
    if (r >= 2147483647.0) return INT_MAX;
    if (r <= -2147483648.0) return INT_MIN;
    return static_cast<int>(r);
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

// The whole-number text of an exponent-0 display: ties to even. Values beyond 32 bits keep all their
// digits instead of wrapping.
std::string IntegerText(double base) {
    if (!std::isfinite(base)) return NonFiniteText(base);
    // 2.5 prints as "2" and 3.5 as "4". Going through int also drops the sign of a negative zero,
    // so -0.4 prints as "0".
    const double r = std::nearbyint(base);
    if (r >= -2147483648.0 && r <= 2147483647.0) return fmt::format("{}", static_cast<int>(r));
    return fmt::format("{:.0f}", r);
}

std::string SuffixOf(int exponent) {
    // The exponent must be 0 or more, since it is used as an index; callers send negative ones
    // through AtExponentZero first. 11 gives "ff" and 12 gives "e36".
    if (exponent < static_cast<int>(BigNumber::suffixes.size())) {
        return std::string(BigNumber::suffixes[static_cast<size_t>(exponent)]);
    }
    return "e" + std::to_string(3LL * exponent);
}

// Two (or `decimals`) fixed decimals taken from the 15-significant-digit decimal form of v, halves
// rounded away from zero.
std::string FixedFromSignificant15(double v, int decimals) {
    const bool negative = std::signbit(v);
    const std::string kept = engine::TextFormat::RoundedDigits(v, decimals);
    // The digits carry no point and the last `decimals` of them are the fraction: "150" with two
    // decimals splits into "1" and ".50".
    std::string out = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    if (decimals > 0) out += "." + kept.substr(kept.size() - static_cast<size_t>(decimals));
    // A small negative value that rounds to zero prints without a minus sign.
    const bool allZero = kept.find_first_not_of('0') == std::string::npos;
    return (negative && !allZero ? "-" : "") + out;
}

// Banker's rounding to `digits` decimals, the way the display rounding works.
double RoundTiesEven(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    const double scaled = v * scale;
    // If the scaling overflowed, dividing back would give infinity, so the value is returned
    // unrounded.
    if (!std::isfinite(scaled)) return v;
    return std::nearbyint(scaled) / scale;
}

std::string WithDeviceSeparator(std::string text) {
    const std::string& sep = engine::Device::Get().decimalSeparator;
    if (sep == ".") return text;
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, sep);
    return text;
}

// Display of a value below exponent 0 (only division makes one): its plain value at exponent 0.
BigNumber AtExponentZero(const BigNumber& n) { return BigNumber{n.ToDouble(), 0}; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A 32-bit integer with optional sign and surrounding blanks.
int ParseInt32(std::string_view text, std::string_view whole) {
    std::string_view s = Trim(text);
    // std::from_chars accepts a leading minus but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::runtime_error("Value out of range: " + std::string(whole));
    // A partial match is also an error: "12x" stops at the x, short of the end.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        throw std::runtime_error("Input string was not in a correct format: " + std::string(whole));
    }
    return value;
}

// A single-precision number in Vietnamese notation: ',' decimal separator, '.' group separator.
float ParseViFloat(std::string_view text, std::string_view whole) {
    // Rewrites the text into the form std::from_chars reads, so "1.234,5" becomes "1234.5".
    std::string_view s = Trim(text);
    std::string plain;
    plain.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++] == '-' ? '-' : '+');
    bool digits = false, comma = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            plain.push_back(c);
            digits = true;
        } else if (c == '.' && !comma) {
            continue;  // group separator
        } else if (c == ',' && !comma) {
            plain.push_back('.');
            comma = true;
        } else if ((c == 'e' || c == 'E') && digits) {
            // The exponent part is copied unchecked; the end test after the conversion refuses
            // anything left over in it.
            plain.append(s.substr(i));
            i = s.size();
            break;
        } else {
            // A second comma, or a '.' after the comma, also lands here. Clearing the flag sends
            // it to the same error as text with no digits.
            digits = false;
            break;
        }
    }
    if (!digits) throw std::runtime_error("Input string was not in a correct format: " + std::string(whole));
    if (!plain.empty() && plain.front() == '+') plain.erase(0, 1);
    float value = 0.f;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) {
        throw std::runtime_error("Input string was not in a correct format: " + std::string(whole));
    }
    return value;
}

}  // namespace

BigNumber::BigNumber(double value) {
    // NaN passes this test, because comparing it with 0 is false, and is kept as the base.
    if (value < 0) throw std::invalid_argument(kNegativeAmount);
    baseValue = value;
    exponent = 0;
    Normalize();
}

BigNumber::BigNumber(double base, int exp) : baseValue(base), exponent(exp) { Normalize(); }

void BigNumber::Normalize() {
    if (baseValue == 0.0) {
        // One form for zero, so that zeros of different exponents compare equal with the
        // operators.
        exponent = 0;
        return;
    }
    // An infinite base would never fall below 1000; like NaN it is left as it is.
    if (!std::isfinite(baseValue)) return;
    // 1500000 at exponent 0 becomes 1500 at 1, then 1.5 at 2. A negative base enters neither loop
    // and stays as it is.
    while (baseValue >= 1000.0 && exponent < INT_MAX) {
        baseValue /= 1000.0;
        exponent += 1;
    }
    // 0.5 at exponent 2 becomes 500 at 1. Exponent 0 is the floor, so 0.25 there stays a fraction.
    while (exponent > 0 && baseValue > 0.0 && baseValue < 1.0) {
        baseValue *= 1000.0;
        exponent -= 1;
    }
}

BigNumber BigNumber::normalized() const {
    BigNumber copy = *this;
    copy.Normalize();
    return copy;
}

float BigNumber::ToFloat() const {
    if (baseValue == 0.0) return 0.f;  // zero at any exponent, never 0 × infinity
    // The long long product keeps 3 × exponent from overflowing an int. The float power itself is
    // infinite from exponent 13 up.
    const float power = std::pow(10.f, static_cast<float>(3LL * exponent));
    return static_cast<float>(baseValue) * power;
}

double BigNumber::ToDouble() const {
    if (baseValue == 0.0) return 0.0;
    return baseValue * Pow1000(exponent);
}

void BigNumber::RoundToInt() {
    // Rounds the base, not the amount: 1.6 at exponent 1 becomes 2, turning 1600 into 2000. A base
    // of 999.6 becomes 1000 and stays at its exponent.
    baseValue = ToInt32TiesEven(static_cast<double>(static_cast<float>(baseValue)));
}

std::string BigNumber::ToString() const {
    // The rebuilt value has an exponent of 0 or more, so this recurses only once: 5 at exponent -1
    // becomes 0.005 and prints as "0".
    if (exponent < 0) return AtExponentZero(*this).ToString();
    if (exponent == 0) return IntegerText(baseValue);
    const std::string suffix = SuffixOf(exponent);
    if (!std::isfinite(baseValue)) return NonFiniteText(baseValue) + suffix;
    // The test sees the unrounded base, so 1.999 at exponent 1 gives "2.00K" here, while
    // RoundString(2) gives "2K".
    if (std::fmod(baseValue, 1.0) != 0.0)
        return WithDeviceSeparator(FixedFromSignificant15(baseValue, 2)) + suffix;
    return fmt::format("{:.0f}", baseValue) + suffix;
}

std::string BigNumber::RoundString(int digit) const {
    if (exponent < 0) return AtExponentZero(*this).RoundString(digit);
    if (exponent == 0) return IntegerText(baseValue);
    const std::string suffix = SuffixOf(exponent);
    if (!std::isfinite(baseValue)) return NonFiniteText(baseValue) + suffix;
    if (std::fmod(baseValue, 1.0) != 0.0) {
        const int d = digit < 0 ? 0 : (digit > 15 ? 15 : digit);
        return WithDeviceSeparator(fmt::format("{:.15g}", RoundTiesEven(baseValue, d))) + suffix;
    }
    return fmt::format("{:.0f}", baseValue) + suffix;
}

// Parse does not read this form: "1.5|2" has no "E+" and would throw there.
std::string BigNumber::ValueString() const { return fmt::format("{}|{}", baseValue, exponent); }

// "1,25E+7" gives a mantissa of 1.25, cut to 1.2. The exponent 7 splits into a factor of 10 and
// two thousands, so the result is 12 at exponent 2, or 12 million.
BigNumber BigNumber::Parse(std::string_view scientific) {
    const auto split = scientific.find("E+");
    // Exactly one "E+" is required, so "5", "1E5" and "1e+5" are all refused.
    if (split == std::string_view::npos || scientific.find("E+", split + 2) != std::string_view::npos) {
        throw std::runtime_error("Invalid: " + std::string(scientific));
    }
    const int e = ParseInt32(scientific.substr(split + 2), scientific);
    const float m = ParseViFloat(scientific.substr(0, split), scientific);
    // Truncated toward zero to one decimal, in single precision.
    const float truncated = std::trunc(m * 10.f) / 10.f;
    const float oneDecimal = static_cast<float>(RoundTiesEven(truncated, 1));
    // The remainder of the exponent by 3 goes into the base, as BigNumber can hold only whole
    // powers of 1000.
    const float power = std::pow(10.f, static_cast<float>(e % 3));
    const int thousands = static_cast<int>(static_cast<float>(e) / 3.f);
    return BigNumber(static_cast<double>(oneDecimal * power), thousands);
}

void BigNumber::Deserialize(const engine::DataReader& reader) {
    reader.Read("baseValue", baseValue);
    reader.Read("exponent", exponent);
    // Every designer amount (a price, an income, a threshold) is one; a negative one would throw in the
    // first formula that multiplies it by a float.
    if (baseValue < 0.0) reader.Fail(reader.Field("baseValue"), "must be an amount from 0 up");
}

BigNumber BigNumber::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
    // The lower bound is tested first, so it wins for a small value if the bounds are crossed. NaN
    // fails both tests and is returned as it is.
    if (value < min) return min.normalized();
    if (value > max) return max.normalized();
    return value.normalized();
}

int BigNumber::CompareTo(const BigNumber& other) const {
    // 1000 at exponent 0 sorts below 1 at exponent 1 here, although the operators find them equal.
    if (exponent != other.exponent) return exponent < other.exponent ? -1 : 1;
    return CompareDoubles(baseValue, other.baseValue);
}

int BigNumber::CompareNormalized(const BigNumber& a, const BigNumber& b) {
    const BigNumber x = a.normalized();
    const BigNumber y = b.normalized();
    // For positive bases at exponents from 0 up, normal form makes the exponent decide: 2 at
    // exponent 2 beats 500 at exponent 1.
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
    if (x.baseValue < y.baseValue) return -1;
    if (x.baseValue > y.baseValue) return 1;
    // The value 2 matches none of the operators' tests, so all four are false when NaN is
    // involved.
    return x.baseValue == y.baseValue ? 0 : 2;
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    BigNumber n(a.baseValue, a.exponent);
    if (n.exponent < b.exponent) {
        // The side with the lower exponent is scaled to the higher one: 500 at exponent 1 plus 1
        // at 2 is 0.5 + 1, or 1.5 at 2. The 64-bit difference cannot overflow.
        n.baseValue = n.baseValue / Pow1000(static_cast<int64_t>(b.exponent) - n.exponent) + b.baseValue;
        n.exponent = b.exponent;
    } else if (n.exponent > b.exponent) {
        n.baseValue = n.baseValue + b.baseValue / Pow1000(static_cast<int64_t>(n.exponent) - b.exponent);
    } else {
        n.baseValue = n.baseValue + b.baseValue;
    }
    // Handles both carry and borrow: 500 + 600 at exponent 1 becomes 1.1 at 2, and 2 - 1.5 at
    // exponent 2 becomes 500 at 1.
    n.Normalize();
    return n;
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    // The two-argument constructor has no sign check, so the negated amount is accepted and 1 - 2
    // gives -1 without throwing.
    return a + BigNumber(-b.baseValue, b.exponent);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    // 20K × 100K is 2000 at exponent 2, which normalises to 2 at exponent 3.
    return BigNumber(a.baseValue * b.baseValue,
                     SaturateExponent(static_cast<int64_t>(a.exponent) + b.exponent));
}

BigNumber operator*(const BigNumber& a, double factor) { return a * BigNumber(factor); }

// Widening keeps the single-precision error, so 0.1f does not act as the double 0.1.
BigNumber operator*(const BigNumber& a, float factor) { return a * BigNumber(static_cast<double>(factor)); }

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    // Division by zero yields zero instead of infinity or NaN, so callers get no error from it.
    if (b.baseValue == 0.0) return BigNumber::Zero;
    // The exponent can go below 0, and Normalize does not raise it: 5 at exponent 0 divided by 2
    // at 1 is 2.5 at -1, or 0.0025.
    return BigNumber(a.baseValue / b.baseValue,
                     SaturateExponent(static_cast<int64_t>(a.exponent) - b.exponent));
}

BigNumber operator/(const BigNumber& a, float divisor) { return a / BigNumber(static_cast<double>(divisor)); }

bool operator<(const BigNumber& a, const BigNumber& b) { return BigNumber::CompareNormalized(a, b) == -1; }
bool operator>(const BigNumber& a, const BigNumber& b) { return BigNumber::CompareNormalized(a, b) == 1; }
bool operator<=(const BigNumber& a, const BigNumber& b) {
    // Negating operator> instead would make NaN count as less than or equal to everything.
    const int c = BigNumber::CompareNormalized(a, b);
    return c == -1 || c == 0;
}
bool operator>=(const BigNumber& a, const BigNumber& b) {
    const int c = BigNumber::CompareNormalized(a, b);
    return c == 1 || c == 0;
}

}  // namespace foundation
