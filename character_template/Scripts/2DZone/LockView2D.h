#pragma once

#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

// Locks the camera pivot to the zone's view while the character moves in 2D.
class LockView2D : public engine::Component {
public:
    engine::Ref<CharacterMove2DQx> move2DAbility;
    engine::Ref<TPSCameraTargetQx> cameraTarget;

protected:
    void Update() override {
        if (!move2DAbility || !cameraTarget) return;
        cameraTarget->isLocked = move2DAbility->IsValid();
        cameraTarget->lockAngle = move2DAbility->LookAngle2D;
    }
};

}  // namespace SimpleCharacter
