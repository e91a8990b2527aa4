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
    // The text as a player reads it: every tag ("<b>", "<size=40>", "</rainb>", "<#FF0000>") dropped.
    // A '<' that opens no tag ("1 < 2") stays.
    static std::string Plain(std::string_view text);
};

}  // namespace engine
