/*
 * Switches the object at once and calls `finish` before playing the effect; closing plays none.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace game {

void ActiveToggler_Qv::Open(Finish finish) {
    SetState(true);
    if (finish) finish();
    if (openEffect) openEffect->Play();
}

void ActiveToggler_Qv::Close(Finish finish) {
    SetState(false);
    if (finish) finish();
}

}  // namespace game
