#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace variant {

// Keeps one particle system playing or stopped as users want it (IsPlaying), touching the system only
// when the wanted state changes.
class ParticlePlayer_Qv : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool IsPlaying = false;

    void Play();
    void Stop();

protected:
    void Update() override;

private:
    bool isPlaying = false;  // the state last applied
};

}  // namespace variant
