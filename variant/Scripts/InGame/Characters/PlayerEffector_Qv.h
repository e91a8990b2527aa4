#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/DelayCaller.h"
#include "variant/Scripts/InGame/Characters/PlayerSoundConfig_Qv.h"

namespace engine {
class ParticleSystem;
}

namespace variant {

class ParticlePlayer_Qv;
class Player_Qv;

// The variant player's effects: footsteps while he walks on the ground, the walking and speed-up
// particles, and the landing and teleport particles.
class PlayerEffector_Qv : public engine::Component {
public:
    PlayerSoundConfig_Qv::Ptr soundConfigs = std::make_shared<PlayerSoundConfig_Qv>();
    engine::Ref<Player_Qv> player;
    foundation::DelayCaller walkCaller{0.3f};
    engine::Ref<engine::ParticleSystem> movingParticle;  // its object is shown while walking on ground
    engine::Ref<ParticlePlayer_Qv> speedParticle;
    engine::Ref<engine::ParticleSystem> landParticle;
    engine::Ref<engine::ParticleSystem> teleParticle;

    // Footsteps sound on foot, activated and alive, on the ground, not flying or climbing, free of an
    // action.
    bool CanPlayFootStep() const;
    void OnPlayerLanded(float velocity);
    void ChangePos();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckFootStep();

    engine::Subscription onLanded;
    engine::Subscription onTele;
};

}  // namespace variant
