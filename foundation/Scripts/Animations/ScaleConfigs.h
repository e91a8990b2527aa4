#pragma once

#include "engine/math/Vector3.h"
#include "foundation/Scripts/Animations/GraphicAnimConfigs.h"

namespace HjExtension::Animation {

// A look given by the local scale of the object.
struct ScaleConfigs : GraphicAnimConfigs {
    engine::Vector3 Scale;
};

}  // namespace HjExtension::Animation
