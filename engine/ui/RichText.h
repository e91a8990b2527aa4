#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Splits a label's text into runs drawn alike. Understood tags: <color=#RRGGBB[AA]> or a colour name,
// <b>, <i>, <size=N> and their closers; the game's animated tags (<rainb>, <bounce>, ...) are kept as
// marks only, <rainb> colouring its glyphs along the hues. A closer without an opener, and any other tag,
// is dropped; text that only looks like a tag ("a < b") stays.
class RichText {
public:
    struct Run {
        std::string text;  // UTF-8
        Color color;
        bool bold = false;
        bool italic = false;
        int size = 0;
        bool rainbow = false;
    };

    static std::vector<Run> Parse(std::string_view text, Color base, int baseSize, bool richText);
    // The text with every tag Parse would take out removed.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
