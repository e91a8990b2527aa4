#pragma once

#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// The "+N minutes" button of a house's barrier offer.
class AddBarrierTimeButtonBrk_Qv : public WorldButtonPointBrk_Qv<TextButtonBrk_Qv> {
public:
    int time = 0;  // minutes

    int Time() const { return time; }
    void SetTime(int value) { time = value; }

protected:
    void OnSpawnFollower(TextButtonBrk_Qv& follower) override;
};

}  // namespace game
