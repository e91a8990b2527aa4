#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colours as HTML-style text.
struct ColorUtility {
    // "RRGGBB", upper-case hex, no '#'.
    static std::string ToHtmlStringRGB(Color color);
    // "RRGGBBAA", upper-case hex, no '#'.
    static std::string ToHtmlStringRGBA(Color color);
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha defaults to opaque)
    // or a colour name (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
    // grey, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta; case-insensitive).
    // On anything else returns false and leaves color untouched.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
};

}  // namespace engine
