/*
 * Turns the player's state into sound and particles once per frame. Update times footsteps while
 * the controller reports movement and copies the speed-up flag to a particle; LateUpdate swaps the
 * background music when a theft begins or ends. Without a player both do nothing. A change of
 * strength level plays its own particle through an event, outside the frame loop.
 */
#include "game/Player/PlayerEffectorBrk_Qv.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void PlayerEffectorBrk_Qv::Start() {
    onStrengthLevel = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int) {
        if (upStrengthParticle) upStrengthParticle->Play();
    });
}

void PlayerEffectorBrk_Qv::Update() {
    if (!player) return;
    const auto* motion = player->Controller();
    if (motion && motion->IsMoving()) CheckFootStep();
    if (speedParticle) speedParticle->IsPlaying = player->IsSpeedUp;
}

bool PlayerEffectorBrk_Qv::CanPlayFootStep() const {
    return player && player->IsActivated && player->IsAlive && player->IsGrounded() && player->CanAction();
}

void PlayerEffectorBrk_Qv::CheckFootStep() {
    foundation::FixedCooldownTimer& caller = player->isCrouching ? crouchCaller : walkCaller;
    if (!CanPlayFootStep()) {
        // The timer of the current gait is reset while steps are barred, for instance in the air
        // or during an action.
        caller.ResetNextTime();
        return;
    }
    if (!caller.Call() || !soundConfigs) return;
    const auto clip = foundation::ListExtension::RandomElement(soundConfigs->footSteps);
    GameSound::Play(clip);
}

void PlayerEffectorBrk_Qv::LateUpdate() {
    if (!player) return;
    const bool stealing = player->IsStealing();
    if (stealing != isStealing) {
        if (stealing) {
            if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->ChangeBGMusic(stealBGM, false);
        } else if (auto* app = AppManagerBrk_Qv::Ins()) {
            app->ChangeMainBGMusic();
        }
    }
    // Stored even when no music manager was found, so a change is tried once and not repeated
    // every frame.
    isStealing = stealing;
}

}  // namespace game
