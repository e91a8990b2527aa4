#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class CutsceneDirector;

// Advances every playing director on an active object by the scaled delta, after the frame's routines.
class DirectorService : public RuntimeService {
public:
    void Add(CutsceneDirector& director);
    void Remove(const CutsceneDirector& director);
    std::vector<FramePhase> Phases() const override { return {FramePhase::Directors}; }
    void RunPhase(FramePhase phase) override;

private:
    std::vector<Ref<CutsceneDirector>> directors;
};

}  // namespace engine
