#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ValueBar_Qv.h"

namespace game {

// The jump-mode jump value.
class JumpBarWq : public ValueBar_Qv {
public:
    engine::Ref<engine::Text> jumpText;

protected:
    engine::Text* Label() const override { return jumpText.get(); }
    int Value() const override;
    engine::Event<>& Changed() const override;
};

}  // namespace game
