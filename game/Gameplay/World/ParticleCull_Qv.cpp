/*
 * Compares the distance to the camera rig's last recorded position with cullDistance, and stops or
 * plays the effect only when the answer changes.
 */
#include "game/Gameplay/World/ParticleCull_Qv.h"

#include "engine/core/GameObject.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"

namespace game {

void ParticleCull_Qv::Update() {
    const VirtualCameraControllerBrk_Qv* rig = VirtualCameraControllerBrk_Qv::Ins();
    // With no rig, the distance is measured from the world origin.
    const engine::Vector3 from = rig ? rig->LastPos : engine::Vector3();
    // Squared on both sides to spare a square root: 34.5 becomes 1190.25.
    const bool culled = (transform().position() - from).sqrMagnitude() > cullDistance * cullDistance;
    // initState lets the first frame through, so the effect's starting state is applied even when
    // it matches currentState.
    if (initState && culled == currentState) return;
    initState = true;
    currentState = culled;
    if (!particle) return;
    if (culled) {
        particle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    } else if (!particle->isPlaying()) {
        particle->Play();
    }
}

}  // namespace game
