#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace foundation {

struct ColorExtension {
    // "#RRGGBBAA", upper-case.
    static std::string ToHexaCode(engine::Color color);
    // The colour of an HTML colour text, or `defaultValue` when it is none.
    static engine::Color ToColor(std::string_view hexaCode, engine::Color defaultValue);
    static bool SameHexaCode(engine::Color color1, engine::Color color2);
};

}  // namespace foundation
