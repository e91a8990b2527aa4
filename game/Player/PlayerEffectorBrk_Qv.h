/*
 * Watches one player and answers with sounds, music and particles, reading his state without
 * changing it. The frame callbacks do the work, and the strength effect hangs on a subscription
 * made in Start.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "game/Player/ParticlePlayerBrk_Qv.h"
#include "game/Player/PlayerSoundConfigBrk_Qv.h"

namespace game {

class PlayerBrk_Qv;

// The player's footsteps, its speed particle and the music that follows a theft in progress.
class PlayerEffectorBrk_Qv : public engine::Component {
public:
    PlayerSoundConfigBrk_Qv::Ptr soundConfigs;
    engine::AudioClipPtr stealBGM;
    engine::Ref<PlayerBrk_Qv> player;
    // Footstep timing comes from these two timers, not from the delays in the sound config: 0.3
    // walking, 0.5 crouching.
    foundation::FixedCooldownTimer walkCaller{0.3f};
    foundation::FixedCooldownTimer crouchCaller{0.5f};
    engine::Ref<engine::ParticleSystem> movingParticle;
    engine::Ref<ParticlePlayerBrk_Qv> speedParticle;
    engine::Ref<engine::ParticleSystem> landParticle;
    engine::Ref<engine::ParticleSystem> upStrengthParticle;
    // The stealing state seen by the last LateUpdate; the music changes only when the current
    // state differs from it.
    bool isStealing = false;

    // Covers the player's condition only; whether he moves is tested by Update beforehand.
    bool CanPlayFootStep() const;
    void OnPlayerLanded(float /*minFallVelocity*/) {}
    void OnPlayerJump() {}

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CheckFootStep();
    engine::Subscription onStrengthLevel;
};

}  // namespace game
