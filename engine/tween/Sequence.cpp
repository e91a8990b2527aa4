/*
 * Builds a timeline by turning each chained call into a start time on the shared SequenceCore.
 * Every step first gets the core through sequence(), which yields null once the sequence has
 * started or been killed, so late calls change nothing and still return the handle. Tweens must
 * also pass Adopt before they are placed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> sequenceCore) : Tween(std::move(sequenceCore)) {}

detail::SequenceCore* Sequence::sequence() const {
    // The cast below holds because the constructor accepts nothing but a SequenceCore.
    if (!IsActive() || core->started) return nullptr;
    return static_cast<detail::SequenceCore*>(core.get());
}

bool Sequence::Adopt(const Tween& tween) const {
    if (!sequence() || !tween.IsActive()) return false;
    detail::TweenCore* child = tween.raw();
    // Refuses the sequence itself, a tween that already has an owner and one that has started.
    if (child == core.get() || child->owner || child->started) {
        Debug::LogError("[Tweens] a tween can join one sequence only, before it has started");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = sequence();
    // Saved before Add extends the duration. At duration 2, a tween lasting 1 starts at 2 and ends
    // at 3, and a following Join also starts at 2.
    s->lastAppendStart = s->duration;
    s->Add(s->duration, tween.shared());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = sequence();
    s->Add(s->lastAppendStart, tween.shared());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = sequence();
    // Shifting comes first; afterwards it would move the new tween too.
    s->ShiftAll(tween.raw()->FullDuration());
    s->lastAppendStart = 0.0;
    s->Add(0.0, tween.shared());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!Adopt(tween)) return *this;
    sequence()->Add(std::max(atSeconds, 0.f), tween.shared());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = sequence()) {
        // The gap is no item, only added duration, but a following Join starts where the gap does.
        s->lastAppendStart = s->duration;
        s->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = sequence()) s->ShiftAll(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = sequence()) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (auto* s = sequence()) s->AddCallback(0.0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = sequence()) s->AddCallback(std::max(atSeconds, 0.f), std::move(callback));
    return *this;
}

}  // namespace engine
