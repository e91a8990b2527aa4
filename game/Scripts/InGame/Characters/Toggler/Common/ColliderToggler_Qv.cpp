/*
 * Switches the colliders at once, so `finish` is called before Open or Close returns.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/ColliderToggler_Qv.h"

namespace game {

void ColliderToggler_Qv::SetState(bool isOpen) {
    for (const auto& collider : colliders) {
        // With `reverse` set, open gives true != true, so the colliders go off.
        if (collider) collider->SetEnabled(isOpen != reverse);
    }
}

void ColliderToggler_Qv::Open(Finish finish) {
    SetState(true);
    if (finish) finish();
}

void ColliderToggler_Qv::Close(Finish finish) {
    SetState(false);
    if (finish) finish();
}

}  // namespace game
