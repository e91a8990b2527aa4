#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace foundation {

// Text helpers. Lengths count 16-bit text units (a character beyond the basic plane counts 2), as the UI
// text does.
struct StringExtension {
    // `str` repeated `loop` times; "" when loop <= 0.
    static std::string Loop(std::string_view str, int loop);
    // `fill` repeated (maxLength - length of str) times, then str.
    static std::string FillBefore(std::string_view str, std::string_view fill, int maxLength);
    static std::string FillAfter(std::string_view str, std::string_view fill, int maxLength);
    // "<color=#RRGGBB>" + text + "</color>".
    static std::string GetColorText(std::string_view text, const engine::Color& color);
    // Length of UTF-8 text in 16-bit units.
    static int Utf16Length(std::string_view text);
};

}  // namespace foundation
