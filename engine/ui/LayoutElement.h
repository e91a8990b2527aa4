#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides the size a layout group gives its object, or keeps the object out of the layout.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.f;  // -1: the rectangle's own width
    float preferredHeight = -1.f;
};

}  // namespace engine
