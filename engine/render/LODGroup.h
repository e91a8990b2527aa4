#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Levels of detail of an object by the screen height it covers (state only).
class LODGroup : public Component {
public:
    // Screen-relative heights below which each level gives way to the next, from the finest.
    std::vector<float> screenRelativeTransitionHeights;
    bool enabledLOD = true;

    int lodCount() const { return static_cast<int>(screenRelativeTransitionHeights.size()); }
    // The level shown for an object covering `screenRelativeHeight` of the screen, after the quality
    // settings' LOD bias: 0 is the finest, lodCount() means culled.
    int LevelForScreenHeight(float screenRelativeHeight) const;
};

}  // namespace engine
