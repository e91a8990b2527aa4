/*
 * Builds a text from a composite format and its arguments, or formats one value alone. Format
 * copies literal characters and passes each item's argument and format to FormatOne, which
 * FormatValue calls directly. FormatOne then chooses the general, fixed or custom form, and pads D
 * integers itself. The fixed and custom forms take their digits from RoundedDigits as one run
 * without a point and cut it `decimals` places from the end, so both round alike. Nothing is kept
 * between calls, and a malformed text leaves through Fail as an exception, without a partial
 * result.
 */
#include "engine/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Device.h"

namespace engine {
namespace {

struct Separators {
    std::string decimal;
    std::string group;
};

// Read again for each formatted item, so a change of the device's separator shows in the next one.
// The group separator is chosen to differ from a comma decimal separator.
Separators CurrentSeparators() {
    const std::string& d = Device::Get().decimalSeparator;
    return {d, d == "," ? "." : ","};
}

constexpr int kMaxAlignment = 999999;
// The whole text's length: each item's width is capped, but a text may repeat its widest item.
constexpr size_t kMaxLength = size_t{1} << 20;

// `format` is the whole text the caller passed in, not just the item that failed, so the message
// can be matched to its data.
[[noreturn]] void Fail(std::string_view format, std::string_view why) {
    throw std::invalid_argument("TextFormat: " + std::string(why) + " in \"" + std::string(format) + "\"");
}

}  // namespace

// Rounds on decimal digits instead of the binary value: 1.005 is stored slightly below 1.005, but
// its 15-digit form is 1.00500000000000, so two decimals give "101", read as 1.01. The value must
// be finite; Fixed and Custom deal with NaN and infinities before they call this.
std::string TextFormat::RoundedDigits(double v, int decimals) {
    const std::string sci = fmt::format("{:.14e}", std::fabs(v));
    std::string digits;
    size_t i = 0;
    for (; i < sci.size() && sci[i] != 'e'; ++i) {
        if (sci[i] != '.') digits.push_back(sci[i]);
    }
    // The loop stopped on the 'e', so the signed exponent starts one character later.
    const int exp10 = std::atoi(sci.c_str() + i + 1);
    // How many leading digits survive: 123.456 with one decimal has exponent 2, so 2 + 1 + 1 = 4
    // digits stay, "1234", and the next digit, 5, rounds them up to "1235".
    const int keep = exp10 + 1 + decimals;
    std::string kept;
    if (keep <= 0) {
        // No digit survives. With keep at 0 the first digit is the one just after the last
        // decimal, so it decides the rounding: 0.05 with one decimal becomes 0.1 and 0.04 becomes
        // 0.0. Below 0 the value is less than a tenth of the last place and always rounds to zero.
        kept = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else {
        // Places beyond the 15 known digits are filled with zeros.
        for (int k = 0; k < keep; ++k)
            kept.push_back(k < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(k)] : '0');
        if (keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5') {
            int k = static_cast<int>(kept.size()) - 1;
            // Carries through trailing nines. 9.99 with one decimal keeps "99", which turns to
            // "00" and gains a leading 1: "100", read as 10.0.
            for (; k >= 0 && kept[static_cast<size_t>(k)] == '9'; --k) kept[static_cast<size_t>(k)] = '0';
            if (k < 0) {
                kept.insert(kept.begin(), '1');
            } else {
                kept[static_cast<size_t>(k)] += 1;
            }
        }
    }
    while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(kept.begin(), '0');
    const size_t first = kept.find_first_not_of('0');
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    // A value below 1 keeps exactly one integer zero, since callers find the integer part by
    // taking `decimals` characters off the end.
    if (first == std::string::npos || first >= intLen) {
        return std::string(1, '0') + kept.substr(intLen);
    }
    return kept.substr(first);
}

namespace {

// Counts from the right, so a separator goes where a multiple of three digits remains: 1234567
// gives 1,234,567. The test on i keeps one from leading a six-digit number.
std::string Group(const std::string& intDigits, const std::string& sep) {
    std::string out;
    const size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out.push_back(intDigits[i]);
    }
    return out;
}

// The argument must not be a text, for which std::get would throw; FormatOne returns texts before
// it gets here.
double AsDouble(const TextFormat::Arg& a) {
    return std::holds_alternative<int64_t>(a) ? static_cast<double>(std::get<int64_t>(a))
                                              : std::get<double>(a);
}

// Fixed form: integer digits (optionally grouped), `decimals` decimals.
std::string Fixed(double v, int decimals, bool grouped, const Separators& s) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    const std::string digits = TextFormat::RoundedDigits(v, decimals);
    const size_t intLen = digits.size() - static_cast<size_t>(decimals);
    std::string intPart = digits.substr(0, intLen);
    if (grouped) intPart = Group(intPart, s.group);
    std::string out = intPart;
    if (decimals > 0) out += s.decimal + digits.substr(intLen);
    // The sign depends on the rounded digits, so -0.004 with two decimals gives 0.00 and not
    // -0.00.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (std::signbit(v) && !zero ? "-" : "") + out;
}

std::string General(const TextFormat::Arg& a, const Separators& s) {
    if (const auto* str = std::get_if<std::string>(&a)) return *str;
    if (const auto* i = std::get_if<int64_t>(&a)) return std::to_string(*i);
    const double v = std::get<double>(a);
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    // Shortest round-trip digits; scientific from 1E+15 up and from 1E-05 down, as the game's texts expect.
    char buf[64];
    // The scientific form is written first because its exponent decides which form to use: 0.0001
    // has exponent -4 and stays fixed, while 0.00001 becomes 1E-05.
    const auto sci = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sciText(buf, static_cast<size_t>(sci.ptr - buf));
    const auto e = sciText.find('e');
    const int exp10 = std::atoi(std::string(sciText.substr(e + 1)).c_str());
    std::string text;
    if (exp10 >= 15 || exp10 < -4) {
        std::string ex = std::to_string(std::abs(exp10));
        if (ex.size() < 2) ex.insert(ex.begin(), '0');
        text = std::string(sciText.substr(0, e)) + "E" + (exp10 < 0 ? "-" : "+") + ex;
    } else {
        const auto fixed = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        text.assign(buf, fixed.ptr);
    }
    // std::to_chars writes a point whatever the locale, so the device's separator is put in here.
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, s.decimal);
    return text;
}

// Reads the pattern once to gather literals and count placeholders, then rounds and lays out the
// number. Prefix and suffix surround one unbroken run of digits, and a minus sign goes before the
// prefix.
std::string Custom(double v, std::string_view pattern, std::string_view whole, const Separators& s) {
    // Split into integer and fraction placeholders, collecting literals around them.
    std::string prefix, suffix;
    // intZeros is the least number of integer digits, fracZeros the least number of decimals, and
    // fracHashes how many more decimals may show. An integer '#' needs no count, because
    // significant integer digits are printed in any case.
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool seenDigit = false, inFraction = false, grouped = false, percent = false, afterDigits = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) Fail(whole, "unclosed quote");
            (afterDigits || seenDigit ? suffix : prefix).append(pattern.substr(i + 1, close - i - 1));
            i = close;
            continue;
        }
        // The next character is taken literally, even a placeholder or a quote. A backslash that
        // ends the pattern is itself a literal.
        if (c == '\\' && i + 1 < pattern.size()) {
            (seenDigit ? suffix : prefix).push_back(pattern[++i]);
            continue;
        }
        if (c == '0' || c == '#') {
            // The digits come out as one run, so a literal between placeholders has no place to
            // go: "000-000" throws.
            if (!suffix.empty()) Fail(whole, "digits after a literal");
            seenDigit = true;
            if (inFraction) {
                if (c == '0') {
                    // Optional decimals are trimmed only from the end, so a required one cannot
                    // follow them.
                    if (fracHashes > 0) Fail(whole, "'0' after '#' in the decimals");
                    ++fracZeros;
                } else {
                    ++fracHashes;
                }
            } else if (c == '0') {
                ++intZeros;
            }
            continue;
        }
        if (c == '.') {
            if (inFraction) Fail(whole, "two decimal points");
            inFraction = true;
            continue;
        }
        if (c == ',') {
            // A comma before the first placeholder or after the decimal point is dropped without
            // effect.
            if (seenDigit && !inFraction) grouped = true;
            continue;
        }
        // The sign also stays in the text as a literal: "0%" shows 0.25 as 25%.
        if (c == '%') percent = true;
        (seenDigit ? suffix : prefix).push_back(c);
        afterDigits = seenDigit;
    }
    // Must come before the finite check, because the multiplication can overflow to infinity.
    if (percent) v *= 100.0;
    if (!std::isfinite(v))
        return prefix + (std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity")) + suffix;
    const int decimals = fracZeros + fracHashes;
    const std::string digits = TextFormat::RoundedDigits(v, decimals);
    const size_t intLen = digits.size() - static_cast<size_t>(decimals);
    std::string intPart = digits.substr(0, intLen);
    // A lone zero is dropped and comes back only if the pattern asks for it: 0.5 gives ".5" with
    // "#.##" and "0.5" with "0.##".
    if (intPart == "0") intPart.clear();
    while (static_cast<int>(intPart.size()) < intZeros) intPart.insert(intPart.begin(), '0');
    std::string frac = digits.substr(intLen);
    while (static_cast<int>(frac.size()) > fracZeros && frac.back() == '0') frac.pop_back();
    // Grouping follows the zero padding, so padded zeros are grouped too: 42 with "0,000" gives
    // 0,042.
    if (grouped) intPart = Group(intPart, s.group);
    std::string out = intPart;
    if (!frac.empty()) out += s.decimal + frac;
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (std::signbit(v) && !zero ? "-" : "") + prefix + out + suffix;
}

// Reads the number after the format letter, or gives `fallback` when the letter stands alone. The
// number must fill the rest of the format, so "F2x" throws.
int Precision(std::string_view spec, int fallback, std::string_view whole) {
    if (spec.size() == 1) return fallback;
    int n = 0;
    const auto [end, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), n);
    if (ec != std::errc() || end != spec.data() + spec.size() || n > 99) Fail(whole, "bad precision");
    return n;
}

std::string FormatOne(const TextFormat::Arg& a, std::string_view spec, std::string_view whole) {
    const Separators s = CurrentSeparators();
    if (spec.empty()) return General(a, s);
    if (std::holds_alternative<std::string>(a)) return std::get<std::string>(a);  // texts ignore formats
    const char kind = static_cast<char>(spec[0] & ~0x20);                         // upper case
    // A standard format is one letter with at most two more characters, the first of them a digit.
    // Anything else is read as a custom pattern.
    const bool standard =
        spec.size() <= 3 && (spec.size() == 1 || std::isdigit(static_cast<unsigned char>(spec[1])));
    if (standard && (kind == 'D' || kind == 'F' || kind == 'N' || kind == 'P' || kind == 'G')) {
        const double v = AsDouble(a);
        switch (kind) {
            case 'D': {
                if (!std::holds_alternative<int64_t>(a)) Fail(whole, "D needs an integer");
                const int64_t i = std::get<int64_t>(a);
                // Negating the smallest int64_t would overflow, so one is added before the
                // negation and again afterwards in unsigned arithmetic: -5 goes through 4 to 5.
                std::string digits = std::to_string(i < 0 ? -(i + 1) + 1ULL : static_cast<uint64_t>(i));
                while (static_cast<int>(digits.size()) < Precision(spec, 0, whole))
                    digits.insert(digits.begin(), '0');
                // The sign is not counted in the padding, so -7 with D3 gives -007.
                return (i < 0 ? "-" : "") + digits;
            }
            case 'F':
                return Fixed(v, Precision(spec, 2, whole), false, s);
            case 'N':
                return Fixed(v, Precision(spec, 2, whole), true, s);
            case 'P':
                // Scaled before rounding, so the precision applies to the percentage: 0.125 with P
                // gives 12.50 %.
                return Fixed(v * 100.0, Precision(spec, 2, whole), true, s) + " %";
            default:
                return General(a, s);
        }
    }
    return Custom(AsDouble(a), spec, whole, s);
}

}  // namespace

TextFormat::Value::Value(float v) {
    // The float's own shortest decimal, so 0.1f formats as 0.1 and not 0.100000001.
    const std::string text = fmt::format("{}", v);
    double d = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // Infinities and NaN are widened directly and do not depend on parsing their text.
    arg = std::isfinite(v) ? d : static_cast<double>(v);
}

std::string TextFormat::FormatValue(const Value& value, std::string_view format) {
    return FormatOne(value.arg, format, format);
}

// Scans from left to right. Each item is read as index, optional alignment after a comma, and
// optional format after a colon.
std::string TextFormat::Format(std::string_view format, std::initializer_list<Value> args) {
    // An initializer_list has no indexing. The pointers stay valid because the arguments outlive
    // this call.
    const std::vector<const Value*> list = [&] {
        std::vector<const Value*> v;
        for (const Value& a : args) v.push_back(&a);
        return v;
    }();
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Closing braces of items are skipped with the item, so one met here is either half of
        // "}}" or an error.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            Fail(format, "unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The first closing brace ends the item, even inside a quoted literal of its format.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) Fail(format, "unmatched '{'");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is split off before the comma is looked for, so the comma in "{0:#,##0}"
        // means grouping and not alignment.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (ec != std::errc() || end != a.data() + a.size()) Fail(format, "bad alignment");
            // A text's width, not a size to allocate: a data file's typo must not build gigabytes.
            if (alignment < -kMaxAlignment || alignment > kMaxAlignment)
                Fail(format, "alignment out of range");
            item = item.substr(0, comma);
        }
        int index = -1;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index must be the whole remainder, so "{}" and "{0 }" both throw.
        if (ec != std::errc() || end != item.data() + item.size() || index < 0)
            Fail(format, "bad argument index");
        if (static_cast<size_t>(index) >= list.size())
            Fail(format, "argument " + std::to_string(index) + " is missing");
        std::string text = FormatOne(list[static_cast<size_t>(index)]->arg, spec, format);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            // A positive alignment pads on the left and a negative one on the right: 42 becomes "
            // 42" with 5 and "42   " with -5. A longer text is never cut.
            text = alignment > 0 ? pad + text : text + pad;
        }
        if (text.size() > kMaxLength - out.size())
            Fail(format, "a text longer than " + std::to_string(kMaxLength) + " characters");
        out += text;
        i = close;
    }
    return out;
}

}  // namespace engine
