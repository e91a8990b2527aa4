#pragma once

#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// A plain world button: buy over a conveyor worker, steal over a slot, unlock over a locked slot.
class WorldButton_Qv : public WorldButtonPoint_Qv<FollowTransformButton_Qv> {};

}  // namespace variant
