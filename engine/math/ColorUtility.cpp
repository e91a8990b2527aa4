/*
 * Writes colours as hex text and parses them back. Output goes through Color32, so it is clamped
 * and rounded like any byte colour. Parsing branches on the first character: without '#' the whole
 * text must match a name in the table, otherwise its digits are decoded to nibbles and paired into
 * bytes. The written text carries no '#', so it needs one in front before it can be parsed again.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// rgb is packed as 0xRRGGBB; names carry no alpha and parse as opaque.
struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// These values are not the Color constants: "green" is 0x008000 here while Color::green is full
// green, and "yellow" is pure yellow. The array size must match the number of entries.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// ASCII only, so matching does not depend on the locale.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    }
    return true;
}

// Borrows the red channel of a Color32 for the clamping and rounding. Two digits are written even
// for small values: 0.5 gives 128 and "80", 0 gives "00".
void AppendHex(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const uint8_t byte = Color32(Color{channel, 0.f, 0.f, 0.f}).r;
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    std::string out;
    out.reserve(6);
    AppendHex(out, color.r);
    AppendHex(out, color.g);
    AppendHex(out, color.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, color.a);
    return out;
}

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    if (htmlString.empty()) return false;
    if (htmlString[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(named.name, htmlString)) {
                color = Color32(static_cast<uint8_t>(named.rgb >> 16),
                                static_cast<uint8_t>((named.rgb >> 8) & 0xFF),
                                static_cast<uint8_t>(named.rgb & 0xFF), 255);
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = htmlString.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> nibbles{};
    // Every digit is checked before color is assigned, which keeps the caller's value intact on
    // failure.
    for (size_t i = 0; i < n; ++i) {
        const std::optional<int> d = HexDigit(digits[i]);
        if (!d) return false;
        nibbles[i] = *d;
    }
    // Alpha is preset to 255 and survives when the text supplies only three channels.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t c = 0; c < count; ++c) {
        // In the short forms each digit stands for a doubled pair: "#F80" is "#FF8800".
        channels[c] = shortForm ? static_cast<uint8_t>(nibbles[c] * 17)
                                : static_cast<uint8_t>(nibbles[2 * c] * 16 + nibbles[2 * c + 1]);
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace engine
