#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Composite format texts as the game's data and screens write them: "{0}", "{1:0.00}", "{0,5}",
// "{0:N0}", "{{" and "}}". Numbers use the device's decimal separator (group separator: '.' where the
// decimal one is ',', else ','). Halves round away from zero on the value's 15-significant-digit form.
//
// Formats: D[n] (integers, zero-padded), F[n], N[n] (grouped), P[n] (× 100, " %"), and custom patterns of
// '0' (digit), '#' (digit if significant), '.', ',' (grouping between digits), '%', quoted '...' literals
// and other literal characters. A malformed text, an alignment beyond ±999999, a result longer than
// 2^20 characters or an index without an argument throws std::invalid_argument naming the text.
class TextFormat {
public:
    using Arg = std::variant<int64_t, double, std::string>;

    struct Value {
        Arg arg;
        template <typename T>
        requires std::is_integral_v<T> Value(T v) : arg(static_cast<int64_t>(v)) {}
        Value(float v);
        Value(double v) : arg(v) {}
        Value(std::string v) : arg(std::move(v)) {}
        Value(std::string_view v) : arg(std::string(v)) {}
        Value(const char* v) : arg(std::string(v)) {}
    };

    static std::string Format(std::string_view format, std::initializer_list<Value> args);
    // One value with a format string alone ("0.00", "N0"): what "{0:<format>}" gives.
    static std::string FormatValue(const Value& value, std::string_view format);
    // The decimal digits of |v| × 10^decimals, rounded half away from zero on the 15-significant-digit
    // form of v, with at least decimals + 1 digits and no leading zeros before the last integer digit.
    static std::string RoundedDigits(double v, int decimals);
};

}  // namespace engine
