#pragma once

#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace engine {
class Transform;
}

namespace variant {

// A rival bot, as far as the player's spin attack reaches it. Its patrol, steals, attacks and the push
// of its knock-back join it with the bots' own classes.
class PlayerBot_Qv : public foundation::RecyclableObject {
public:
    bool isKnockedOut = false;
    bool isAttacking = false;

    // The player's spin hit.
    void BeAttacked(const engine::Transform& attacker) { KnockBack(attacker); }
    void KnockBack(const engine::Transform& attacker);
};

}  // namespace variant
