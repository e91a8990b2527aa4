#pragma once

namespace variant {

class Player_Qv;

// A scene component the player's trigger manager calls on every frame the player's trigger capsule touches
// its object.
class IPlayerStayTrigger_Qv {
public:
    virtual ~IPlayerStayTrigger_Qv() = default;
    virtual void OnPlayerStay(Player_Qv& player) = 0;
};

}  // namespace variant
