#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace variant {

// Particle systems and trails switched on and off together. Switching off lets living particles fade.
class EffectGroup_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    bool isEmitting = false;

    void SetEmitting(bool value);
};

}  // namespace variant
