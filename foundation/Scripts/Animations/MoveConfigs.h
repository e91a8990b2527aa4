#pragma once

#include "engine/math/Vector2.h"
#include "foundation/Scripts/Animations/GraphicAnimConfigs.h"

namespace HjExtension::Animation {

// A look given by the anchored position of the rectangle.
struct MoveConfigs : GraphicAnimConfigs {
    engine::Vector2 AnchorPosition;
};

}  // namespace HjExtension::Animation
