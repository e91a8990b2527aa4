#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace foundation {

// Coloured debug lines: "<color=#RRGGBB>" + content + "</color>" to the engine's log, at the debug level.
// Callers decide whether to log and add their own "[Prefix] ".
class HjLogger {
public:
    static void Log(std::string_view content, const engine::Color& color);
};

}  // namespace foundation
