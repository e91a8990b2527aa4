#include "engine/animation/AnimatorService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorService::Add(Animator& animator) {
    if (running) {
        changes.push_back({Ref<Animator>(animator), &animator});
        return;
    }
    Remove(animator);
    animators.emplace_back(animator);
}

void AnimatorService::Remove(const Animator& animator) {
    if (running) {
        changes.push_back({{}, &animator});
        return;
    }
    std::erase_if(animators, [&animator](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimatorService::RunPhase(FramePhase phase) { Run(phase == FramePhase::FixedAnimation); }

void AnimatorService::Run(bool physics) {
    // The pass walks the list itself: animators enabled or disabled meanwhile join or leave it after the
    // pass, so a pass advances those that were enabled when it began and are still enabled when reached,
    // without copying a handle per animator at every pass.
    struct Pass {
        AnimatorService& service;
        const bool outer = !service.running;
        explicit Pass(AnimatorService& s) : service(s) { service.running = true; }
        ~Pass() {
            if (!outer) return;
            service.running = false;
            service.ApplyChanges();
        }
    } pass(*this);
    for (const Ref<Animator>& ref : animators) {
        Animator* a = ref.get();
        if (!a) continue;
        // The mode first: it is a field, and most animators are not of the pass's kind.
        const bool inPhysics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (inPhysics != physics || !a->isActiveAndEnabled()) continue;
        float dt = Time::deltaTime();
        if (a->updateMode == AnimatorUpdateMode::UnscaledTime) dt = Time::unscaledDeltaTime();
        if (inPhysics) dt = Time::fixedDeltaTime();
        a->Advance(dt);
    }
}

void AnimatorService::ApplyChanges() {
    std::vector<Change> pending = std::move(changes);
    changes.clear();
    for (const Change& change : pending) {
        const Animator* animator = change.animator;
        std::erase_if(animators, [animator](const Ref<Animator>& a) { return !a || a.get() == animator; });
        if (change.added) animators.push_back(change.added);
    }
}

}  // namespace engine
