#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A handle to a timeline of tweens, intervals and callbacks, built right after Tweens::Sequence().
// A tween added to a sequence is driven by it from then on (its own update settings no longer count).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended item.
    Sequence& Join(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    detail::SequenceCore* sequence() const;
    bool Adopt(const Tween& tween) const;
};

}  // namespace engine
