#pragma once

namespace variant {

class Player_Qv;

// A scene component the player's trigger manager calls on the first frame after the player's trigger capsule
// stopped touching its object.
class IPlayerExitTrigger_Qv {
public:
    virtual ~IPlayerExitTrigger_Qv() = default;
    virtual void OnPlayerExit(Player_Qv& player) = 0;
};

}  // namespace variant
