#pragma once

#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// A plain world button: only the owner's callback.
class WorldButtonBrk_Qv : public WorldButtonPointBrk_Qv<FollowTransformButtonBrk_Qv> {
public:
    void OnClickUIButton() override;
    void StartFill();
    void StopFill();
};

}  // namespace game
