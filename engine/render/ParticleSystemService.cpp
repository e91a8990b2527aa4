#include "engine/render/ParticleSystemService.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystemService::Add(ParticleSystem& system) {
    Remove(system);
    systems.push_back(&system);
}

void ParticleSystemService::Remove(const ParticleSystem& system) { std::erase(systems, &system); }

void ParticleSystemService::RunPhase(FramePhase /*phase*/) {
    // Systems join when enabled on an active object and leave when disabled (which destroying and
    // deactivating do first), and advancing one runs no game code, so the list holds only live systems
    // and cannot change during the pass.
    const float dt = Time::deltaTime();
    for (ParticleSystem* s : systems) s->Advance(dt);
}

}  // namespace engine
