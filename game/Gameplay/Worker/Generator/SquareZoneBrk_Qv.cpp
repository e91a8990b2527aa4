/*
 * Draws a random point around the object using half of each range as the reach, so a rangeX of 10
 * gives up to 5 either side.
 */
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"

#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/Vector3Extension.h"

namespace game {

engine::Vector3 SquareZoneBrk_Qv::RandPosition() const {
    return HjExtension::Vector3Extension::GetRandomInRange(transform().position(), rangeX * 0.5f, 0.f,
                                                           rangeZ * 0.5f);
}

}  // namespace game
