#pragma once

namespace variant {

class Player_Qv;

// A ground that reacts to the player: found as a component on the collider he lands or stands on.
class IGroundObject_Qv {
public:
    virtual ~IGroundObject_Qv() = default;
    virtual void OnPlayerLanded(Player_Qv& player) = 0;
    virtual void OnPlayerStanding(Player_Qv& player) = 0;
    // True: the landing raises no OnLanded and plays nothing.
    virtual bool IsSkipPlayerLanded(Player_Qv& player) = 0;
};

}  // namespace variant
