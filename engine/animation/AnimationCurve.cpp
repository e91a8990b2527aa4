/*
 * Builds and samples a cubic curve over keys held in one vector sorted by time. The constructor
 * sorts whatever it is given and AddKey inserts in place, because the end checks and the binary
 * search in Evaluate depend on that order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    // The sort is stable, so keys given at the same time keep their order; unlike AddKey, the
    // constructor keeps such duplicates.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so one key is kept and the curve is
    // valueStart everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, 0.f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0.f;
    // Comparisons with NaN are false, so it would slip past both end checks and the search would
    // return end().
    if (std::isnan(time)) return keyframes.front().value;
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // Here time lies strictly between the first and last keys, so both neighbours exist and a.time
    // <= time < b.time keeps span above zero, even among duplicates. Keys at 0 and 2 with time 0.5
    // give t = 0.25.
    const auto after = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, so they scale with the span between the keys.
    return (2.f * t3 - 3.f * t2 + 1.f) * a.value + (t3 - 2.f * t2 + t) * span * a.outTangent +
           (-2.f * t3 + 3.f * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keyframes.begin(), keyframes.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keyframes.end() && at->time == key.time) {
        *at = key;
        return static_cast<int>(at - keyframes.begin());
    }
    const auto inserted = keyframes.insert(at, key);  // may reallocate: take begin() after it
    return static_cast<int>(inserted - keyframes.begin());
}

}  // namespace engine
