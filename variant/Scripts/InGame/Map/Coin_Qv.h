#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/InGame/Map/JumpObject_Qv.h"

namespace variant {

// The pooled coin a map coin collector shows until the player touches it.
class Coin_Qv : public foundation::RecyclableObject {
public:
    engine::Ref<JumpObject_Qv> Jumper;  // nothing reads it
};

}  // namespace variant
