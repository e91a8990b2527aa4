#pragma once

#include "game/Speed/SpeedItem_Qv.h"

namespace game {

// The speed row of the jump world's upgrade window: the lava row on the jump world's speed.
class SpeedItem_Wq : public SpeedItem_Qv {
protected:
    int CurrentSpeed() const override;
    void RaiseLevel(int levels) const override;
    engine::Event<>& RefreshEvent() const override;
};

}  // namespace game
