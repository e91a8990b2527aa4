#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ValueBar_Qv.h"

namespace game {

// The jump-mode jump value.
class JumpBarWq : public ValueBar_Qv {
public:
    engine::Ref<engine::Text> jumpText;

    JumpBarWq();
};

}  // namespace game
