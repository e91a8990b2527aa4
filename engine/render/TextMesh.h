#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Text placed in the world on its object's transform, facing along its forward axis (state only). Tags
// stay in `text` as written, like a UI label's.
class TextMesh : public Component {
public:
    std::string text;
    float fontSize = 36.f;
    Color color = Color::white;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
