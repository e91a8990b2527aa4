#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. Rich-text and animated-text tags stay in `text` exactly as written; nothing is laid out.
class Text : public Graphic {
public:
    using Alignment = TextAnchor;

    std::string text;
    int fontSize = 14;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
};

}  // namespace engine
