#pragma once

#include "variant/Scripts/GUI/RandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// The spin button over a ready egg.
class WorldRandomButton_Qv : public WorldButtonPoint_Qv<RandomButton_Qv> {};

}  // namespace variant
