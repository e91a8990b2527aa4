/*
 * Chooses the first level whose threshold the biased height reaches: with thresholds 0.6 and 0.3
 * and a bias of 2, a height of 0.2 counts as 0.4 and gives level 1.
 */
#include "engine/render/LODGroup.h"

#include "engine/render/QualitySettings.h"

namespace engine {

int LODGroup::LevelForScreenHeight(float screenRelativeHeight) const {
    const float biased = screenRelativeHeight * QualitySettings::lodBias();
    for (int i = 0; i < lodCount(); ++i) {
        if (biased >= screenRelativeTransitionHeights[static_cast<size_t>(i)]) return i;
    }
    return lodCount();
}

}  // namespace engine
