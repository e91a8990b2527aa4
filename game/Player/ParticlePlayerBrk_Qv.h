#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Plays or stops an effect to follow the wanted state other components write into IsPlaying.
class ParticlePlayerBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool IsPlaying = false;

protected:
    void Update() override;

private:
    bool isPlaying = false;  // the state last applied
};

}  // namespace game
