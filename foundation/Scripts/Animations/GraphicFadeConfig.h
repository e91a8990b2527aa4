#pragma once

#include "foundation/Scripts/Animations/GraphicAnimConfigs.h"

namespace HjExtension::Animation {

// A look given by the alpha of the canvas group.
struct GraphicFadeConfig : GraphicAnimConfigs {
    float Alpha = 0.f;
};

}  // namespace HjExtension::Animation
