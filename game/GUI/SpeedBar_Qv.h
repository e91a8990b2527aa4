#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ValueBar_Qv.h"

namespace game {

// The lava-mode speed value.
class SpeedBar_Qv : public ValueBar_Qv {
public:
    engine::Ref<engine::Text> speedText;

    SpeedBar_Qv();
};

}  // namespace game
