#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class ParticleSystem;

// Advances every particle system on an active object by the scaled delta, after the frame's routines.
class ParticleSystemService : public RuntimeService {
public:
    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);
    std::vector<FramePhase> Phases() const override { return {FramePhase::Particles}; }
    void RunPhase(FramePhase phase) override;

private:
    std::vector<ParticleSystem*> systems;
};

}  // namespace engine
