#pragma once

#include "variant/Scripts/GUI/RandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// The skip-the-wait button over a waiting egg.
class WorldSkipWaitButton_Qv : public WorldButtonPoint_Qv<RandomButton_Qv> {};

}  // namespace variant
