/*
 * Starts or stops the effect and calls `finish` straight away, without waiting for the particles.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/ParticleToggler_Qv.h"

namespace game {

void ParticleToggler_Qv::SetState(bool isOpen) {
    if (!particle) return;
    // With `reverse` set, closing gives false != true, so the effect plays.
    if (isOpen != reverse) {
        particle->Play();
    } else {
        particle->Stop();
    }
}

void ParticleToggler_Qv::Open(Finish finish) {
    SetState(true);
    if (finish) finish();
}

void ParticleToggler_Qv::Close(Finish finish) {
    SetState(false);
    if (finish) finish();
}

}  // namespace game
