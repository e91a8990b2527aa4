#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

// Advances every enabled animator once per frame after the routines (physics-mode ones once per fixed
// step), in the order they were enabled.
class AnimatorService : public RuntimeService {
public:
    void Add(Animator& animator);
    void Remove(const Animator& animator);

    std::vector<FramePhase> Phases() const override {
        return {FramePhase::FixedAnimation, FramePhase::Animation};
    }
    void RunPhase(FramePhase phase) override;

private:
    // An animator enabled or disabled while a pass runs (from an event handler), applied in order once
    // the pass is over.
    struct Change {
        Ref<Animator> added;  // null for a removal
        const Animator* animator;
    };

    void Run(bool physics);
    void ApplyChanges();

    std::vector<Ref<Animator>> animators;
    std::vector<Change> changes;
    bool running = false;
};

}  // namespace engine
