#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"

namespace variant {

void PlayerBot_Qv::KnockBack(const engine::Transform& /*attacker*/) {
    if (isKnockedOut) return;
    isKnockedOut = true;
    isAttacking = false;
}

}  // namespace variant
