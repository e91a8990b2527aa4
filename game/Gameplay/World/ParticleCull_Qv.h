#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Switches its effect off while it is farther than cullDistance from the camera rig.
class ParticleCull_Qv : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    float cullDistance = 34.5f;
    bool initState = false;
    bool currentState = false;  // culled

protected:
    void Update() override;
};

}  // namespace game
