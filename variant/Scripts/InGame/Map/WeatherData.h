#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace variant {

// One weather of a world: its effect and the sound that goes with it.
struct WeatherData {
    engine::Ref<engine::ParticleSystem> effectObject;
    engine::Ref<engine::AudioSource> audio;
};

}  // namespace variant
