#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ValueBar_Qv.h"

namespace game {

// The jump-mode speed value.
class SpeedBarWq : public ValueBar_Qv {
public:
    engine::Ref<engine::Text> speedText;

    SpeedBarWq();
};

}  // namespace game
