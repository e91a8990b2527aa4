/*
 * Turns the player's state and events into sound and particles. Start hooks the landing and
 * teleport events, which each play one particle; Update polls the player and his mover each frame
 * for the footsteps and for the two particles that follow a state. Each particle is optional, and
 * nothing here changes the player.
 */
#include "variant/Scripts/InGame/Characters/PlayerEffector_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/GameSound.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/ParticlePlayer_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"

namespace variant {

void PlayerEffector_Qv::Start() {
    if (!player) return;
    onLanded = player->OnLanded.Subscribe([this](float velocity) { OnPlayerLanded(velocity); });
    onTele = player->OnTele.Subscribe([this] { ChangePos(); });
}

void PlayerEffector_Qv::Update() {
    const Player_Qv* body = player.get();
    // No player and a player without a mover both end in null, so one test covers the two.
    const SCharacter::SimpleCharacterController_Qv* mover = body ? body->Mover() : nullptr;
    if (!mover) return;
    if (mover->isMoving) CheckFootStep();
    if (speedParticle) speedParticle->IsPlaying = body->IsSpeedUp;
    if (movingParticle) movingParticle->gameObject().SetActive(mover->isGrounded && mover->isMoving);
}

bool PlayerEffector_Qv::CanPlayFootStep() const {
    const Player_Qv* body = player.get();
    const SCharacter::SimpleCharacterController_Qv* mover = body ? body->Mover() : nullptr;
    const CharacterGraphic_Qv* graphic = body ? body->Graphic() : nullptr;
    if (!mover || !graphic || graphic->HasVehicle()) return false;
    if (!body->IsActivated || !body->IsAlive) return false;
    if (!mover->isGrounded || mover->IsFlying || mover->IsClimbing) return false;
    const CharacterAnimator_Qv* animator = graphic->Model ? graphic->Model->animator.get() : nullptr;
    // Without a model or an animator no action can be running, so the steps still sound.
    return !(animator && animator->IsDoingAction);
}

void PlayerEffector_Qv::CheckFootStep() {
    // Postponed while not allowed, so the first step after a landing comes one delay after it.
    if (!CanPlayFootStep()) {
        walkCaller.ResetNextTime();
        return;
    }
    if (!walkCaller.Call()) return;
    game::GameSound::Play(foundation::ListExtension::RandomElement(soundConfigs->footStepRunSounds));
}

void PlayerEffector_Qv::OnPlayerLanded(float velocity) {
    // Falling is negative, so "at most" means "at least as fast": with a threshold of -10, a
    // landing at -12 plays the particle and one at -4 does not.
    if (landParticle && player && velocity <= player->configs->NormalLandingVelocity) landParticle->Play();
}

void PlayerEffector_Qv::ChangePos() {
    if (teleParticle) teleParticle->Play();
}

}  // namespace variant
