/*
 * Deals out X offsets by removing random entries from a working copy, refilled from XPositions
 * once empty.
 */
#include "game/Gameplay/Worker/Generator/SpawnConfigs.h"

#include "foundation/Scripts/Extensions/ListExtension.h"

namespace game {

float ZoneZ::GetRandPosX() {
    if (randPosXClone.empty()) randPosXClone = XPositions;
    return foundation::ListExtension::PopRandomElement(randPosXClone);
}

}  // namespace game
