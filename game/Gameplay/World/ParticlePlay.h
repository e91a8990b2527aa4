#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace game {

// A pooled effect that plays its particle system when it starts and whenever asked.
class ParticlePlay : public foundation::RecyclableObject {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void Play();

protected:
    void Start() override { Play(); }
};

}  // namespace game
