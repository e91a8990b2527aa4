#include "engine/render/ParticleSystemService.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystemService::Add(ParticleSystem& system) {
    Remove(system);
    systems.emplace_back(system);
}

void ParticleSystemService::Remove(const ParticleSystem& system) {
    std::erase_if(systems, [&system](const Ref<ParticleSystem>& s) { return !s || s.get() == &system; });
}

void ParticleSystemService::RunPhase(FramePhase /*phase*/) {
    const std::vector<Ref<ParticleSystem>> batch = systems;
    for (const Ref<ParticleSystem>& s : batch) {
        if (s && s->isActiveAndEnabled()) s->Advance(Time::deltaTime());
    }
}

}  // namespace engine
