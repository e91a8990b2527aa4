/*
 * Repeats, pads and colours UTF-8 text; both padding methods measure the text with Utf16Length and
 * let Loop build the fill.
 */
#include "foundation/Scripts/Extensions/StringExtension.h"

#include "engine/math/ColorUtility.h"

namespace foundation {

std::string StringExtension::Loop(std::string_view str, int loop) {
    std::string out;
    if (loop <= 0) return out;
    out.reserve(str.size() * static_cast<size_t>(loop));
    for (int i = 0; i < loop; ++i) out.append(str);
    return out;
}

// Text that already has maxLength units makes the repeat count zero or negative, so it comes back
// whole and is not cut. "7" filled with "0" to 3 gives "007".
std::string StringExtension::FillBefore(std::string_view str, std::string_view fill, int maxLength) {
    return Loop(fill, maxLength - Utf16Length(str)) + std::string(str);
}

std::string StringExtension::FillAfter(std::string_view str, std::string_view fill, int maxLength) {
    return std::string(str) + Loop(fill, maxLength - Utf16Length(str));
}

std::string StringExtension::GetColorText(std::string_view text, const engine::Color& color) {
    std::string out = "<color=#" + engine::ColorUtility::ToHtmlStringRGB(color) + ">";
    out.append(text);
    out.append("</color>");
    return out;
}

int StringExtension::Utf16Length(std::string_view text) {
    int units = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // Only lead bytes reach this line, so a two-byte accented letter counts 1 and a four-byte
        // emoji counts 2.
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
    }
    return units;
}

}  // namespace foundation
