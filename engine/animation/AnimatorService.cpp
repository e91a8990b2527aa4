#include "engine/animation/AnimatorService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorService::Add(Animator& animator) {
    Remove(animator);
    animators.emplace_back(animator);
}

void AnimatorService::Remove(const Animator& animator) {
    std::erase_if(animators, [&animator](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimatorService::RunPhase(FramePhase phase) { Run(phase == FramePhase::FixedAnimation); }

void AnimatorService::Run(bool physics) {
    // Copy: an event handler may enable or disable animators.
    const std::vector<Ref<Animator>> batch = animators;
    for (const Ref<Animator>& a : batch) {
        if (!a || !a->isActiveAndEnabled()) continue;
        const bool inPhysics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (inPhysics != physics) continue;
        float dt = Time::deltaTime();
        if (a->updateMode == AnimatorUpdateMode::UnscaledTime) dt = Time::unscaledDeltaTime();
        if (inPhysics) dt = Time::fixedDeltaTime();
        a->Advance(dt);
    }
}

}  // namespace engine
