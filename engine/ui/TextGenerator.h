#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class VertexHelper;

// Lays a label out in a rectangle: rich-text runs, words wrapped at the rectangle's width (one that does
// not fit alone stands on a line of its own), explicit line breaks, the nine alignments. Lines below the
// rectangle still show. Each glyph is a quad sampling the glyph atlas.
class TextGenerator {
public:
    struct Settings {
        std::string_view text;
        Color color = Color::white;
        int fontSize = 14;  // in the rectangle's units
        bool richText = true;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Rect rect;                  // a width of 0 never wraps
        float pixelsPerUnit = 1.f;  // how sharp the glyphs are rasterised
    };

    // False when there is no font to draw with.
    static bool Populate(const Settings& settings, VertexHelper& mesh);
};

}  // namespace engine
