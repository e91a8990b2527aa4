#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"

namespace game {

// Debug: key O sets the animator's move speed to 1, where a keyboard exists.
class ControllAnimatorBrk_Qv : public engine::Component {
public:
    engine::Ref<CharacterAnimatorBrk_Qv> animator;

protected:
    void Update() override;
};

}  // namespace game
