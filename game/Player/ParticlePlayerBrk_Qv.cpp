/*
 * Acts on a change of the wanted state, so Play or Stop is not repeated every frame.
 */
#include "game/Player/ParticlePlayerBrk_Qv.h"

namespace game {

void ParticlePlayerBrk_Qv::Update() {
    if (IsPlaying == isPlaying) return;
    isPlaying = IsPlaying;
    if (!particle) return;
    if (isPlaying) {
        particle->Play();
    } else {
        particle->Stop();
    }
}

}  // namespace game
