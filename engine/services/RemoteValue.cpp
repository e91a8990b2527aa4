/*
 * Reads a configuration text as a boolean, an integer or a double. A Static value gives false or
 * zero before its text is looked at; otherwise the whole text must fit the type, or the result is
 * empty.
 */
#include "engine/services/RemoteValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: tolower() is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

std::optional<bool> RemoteValue::BooleanValue() const {
    if (source == RemoteValueSource::Static) return false;
    static constexpr std::array<std::string_view, 6> yes = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 6> no = {"0", "false", "f", "no", "n", "off"};
    // Only case is evened out: "TRUE" reads as true, but " true" with a space gives nothing.
    const std::string t = Lower(text);
    if (std::find(yes.begin(), yes.end(), t) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), t) != no.end()) return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteValue::LongValue() const {
    if (source == RemoteValueSource::Static) return 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not accept a leading plus, so it is skipped: "+5" reads as 5.
    if (first != last && *first == '+') ++first;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // "12abc" stops before the end and 9223372036854775808 is out of range, so both give nothing.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<double> RemoteValue::DoubleValue() const {
    if (source == RemoteValueSource::Static) return 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // from_chars accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
