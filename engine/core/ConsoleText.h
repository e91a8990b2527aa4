#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a log line reads on the console. The game's colour tags ("<color=#RRGGBB>" or "#RRGGBBAA", closed
// by "</color>") become ANSI colours on a terminal and are dropped elsewhere, so they never show raw; a
// closing tag brings back the colour around it. Other text is kept, other tags (and a closing tag
// with no colour of ours open) included.
class ConsoleText {
public:
    static std::string Render(std::string_view text, bool terminal);
};

}  // namespace engine
