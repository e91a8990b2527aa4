/*
 * Starts the assigned particle system, or does nothing without one.
 */
#include "game/Gameplay/World/ParticlePlay.h"

namespace game {

void ParticlePlay::Play() {
    if (particleSystem) particleSystem->Play();
}

}  // namespace game
