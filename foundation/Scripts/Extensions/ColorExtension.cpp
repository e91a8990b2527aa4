/*
 * Converts colours to and from HTML colour text through the engine's colour utility.
 */
#include "foundation/Scripts/Extensions/ColorExtension.h"

#include "engine/math/ColorUtility.h"

namespace foundation {

std::string ColorExtension::ToHexaCode(engine::Color color) {
    return "#" + engine::ColorUtility::ToHtmlStringRGBA(color);
}

engine::Color ColorExtension::ToColor(std::string_view hexaCode, engine::Color defaultValue) {
    engine::Color parsed;
    return engine::ColorUtility::TryParseHtmlString(hexaCode, parsed) ? parsed : defaultValue;
}

bool ColorExtension::SameHexaCode(engine::Color color1, engine::Color color2) {
    // Comparing the texts compares channels at 8-bit precision, alpha included, so float
    // differences too small to change a hex digit count as equal.
    return ToHexaCode(color1) == ToHexaCode(color2);
}

}  // namespace foundation
