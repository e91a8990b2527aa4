/*
 * Holds the tweens in one list and steps the top-level ones on each RunPhase. Tweens that die or
 * join a sequence stay in the list during the pass and are dropped by Compact at its end, so the
 * indices hold while callbacks run.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Time.h"

namespace engine {

TweenService::~TweenService() {
    for (auto& t : tweens) t->Release();
}

TweenService& TweenService::Get() { return Runtime::Current().Service<TweenService>(); }

void TweenService::Add(std::shared_ptr<detail::TweenCore> tween) { tweens.push_back(std::move(tween)); }

void TweenService::RunPhase(FramePhase /*phase*/) {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made during this pass wait for the next frame.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A shared copy, since a callback may Add a tween and reallocate the vector.
        const std::shared_ptr<detail::TweenCore> t = tweens[i];
        if (t->killed || t->owner) continue;
        if (t->TargetDestroyed()) {
            // Killed without onKill, as the target is already gone.
            t->Kill(false);
            continue;
        }
        t->Advance(t->independentUpdate ? unscaled : scaled);
    }
    Compact();
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenService::Find(
    const std::function<bool(const detail::TweenCore&)>& match) const {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto& t : tweens) {
        if (!t->killed && !t->owner && match(*t)) out.push_back(t);
    }
    return out;
}

size_t TweenService::ActiveCount() const {
    size_t n = 0;
    for (const auto& t : tweens) n += (!t->killed && !t->owner) ? 1 : 0;
    return n;
}

void TweenService::Compact() {
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    std::erase_if(tweens, [&](const std::shared_ptr<detail::TweenCore>& t) {
        // Sequenced tweens are the sequence's to keep.
        const bool gone = t->killed || t->owner;
        if (gone && t->killed) dead.push_back(t);
        return gone;
    });
    // Released after the erase, so destructors of captured objects run when the list is whole
    // again.
    for (auto& t : dead) t->Release();
}

}  // namespace engine
