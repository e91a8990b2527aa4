#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace foundation {

// Marks its object with a sphere in the editor's scene view; nothing at run time.
class GizmosDrawR : public engine::Component {
public:
    float size = 1.f;
    float selectedSize = 1.f;
    engine::Color gizmosColor = engine::Color::white;
    engine::Color selectedGizmosColor = engine::Color::white;
    bool useWireSphere = false;
};

}  // namespace foundation
