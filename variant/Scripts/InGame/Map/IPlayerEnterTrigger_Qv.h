#pragma once

namespace variant {

class Player_Qv;

// A scene component the player's trigger manager calls on the first frame the player's trigger capsule
// touches its object.
class IPlayerEnterTrigger_Qv {
public:
    virtual ~IPlayerEnterTrigger_Qv() = default;
    virtual void OnPlayerEnter(Player_Qv& player) = 0;
};

}  // namespace variant
