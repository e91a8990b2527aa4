#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ValueBar_Qv.h"

namespace game {

// The lava-mode jump bonus of rebirths: three a claimed rebirth (a claim raises the jump level,
// whose event redraws it).
class JumpBar_Qv : public ValueBar_Qv {
public:
    engine::Ref<engine::Text> jumpText;

    JumpBar_Qv();
};

}  // namespace game
