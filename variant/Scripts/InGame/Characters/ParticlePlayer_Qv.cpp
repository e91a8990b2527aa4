/*
 * Compares the wanted IsPlaying with the applied isPlaying every frame; a direct Play or Stop that
 * disagrees with IsPlaying is undone at the next Update.
 */
#include "variant/Scripts/InGame/Characters/ParticlePlayer_Qv.h"

namespace variant {

void ParticlePlayer_Qv::Update() {
    if (IsPlaying) {
        Play();
    } else {
        Stop();
    }
}

void ParticlePlayer_Qv::Play() {
    if (isPlaying) return;
    isPlaying = true;
    if (particle) particle->Play();
}

void ParticlePlayer_Qv::Stop() {
    if (!isPlaying) return;
    isPlaying = false;
    if (particle) particle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
}

}  // namespace variant
