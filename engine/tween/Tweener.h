/*
 * Blends one value from a start, read on the first step, to an end, and writes it whenever the
 * timing code applies a position. Startup settles the start, the end and the duration in that
 * order. Apply then turns a position into a fraction, eases it and hands it to the curve, or to
 * Blend when there is none. Curve and prepare let callers change the motion without a subclass.
 */
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// How each value type is blended and measured (for speed-based tweens).
inline float TweenBlend(float a, float change, float t) { return a + change * t; }
inline Vector2 TweenBlend(Vector2 a, Vector2 change, float t) { return a + change * t; }
inline Vector3 TweenBlend(Vector3 a, Vector3 change, float t) { return a + change * t; }
inline Color TweenBlend(Color a, Color change, float t) { return a + change * t; }
inline float TweenDistance(float a, float b) { return b > a ? b - a : a - b; }
inline float TweenDistance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float TweenDistance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Colours have a fixed distance, so a speed-based colour tween with speed 2 lasts 0.5 seconds.
inline float TweenDistance(Color, Color) { return 1.f; }
inline float TweenDistance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

// A tween of one value read by a getter and written by a setter.
template <typename T>
class Tweener : public TweenCore {
public:
    using Curve = std::function<T(const Tweener&, float eased, int loopIndex)>;

    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue{};
    // Replaces the straight blend from start to end (jumps, punches, shakes, paths).
    Curve curve;
    // Runs once the start value is known.
    std::function<void(Tweener&)> prepare;
    // The distance a speed-based tween covers, when not start to end (a path's length).
    float distanceOverride = -1.f;

    // Incremental loops shift by whole changes: from 0 to 10, loop 2 at eased 0.5 gives 0 + 10 *
    // 2.5 = 25. Quaternions ignore the loop index.
    T Blend(float eased, int loopIndex) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion::SlerpUnclamped(startValue, endValue, eased);
        } else {
            const T change = endValue - startValue;
            const float steps = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.f;
            return TweenBlend(startValue, change, eased + steps);
        }
    }

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
        curve = nullptr;
        prepare = nullptr;
    }

protected:
    void Startup() override {
        if (getter) startValue = getter();
        if (relative) {
            if constexpr (std::is_same_v<T, Quaternion>) {
                endValue = startValue * endValue;
            } else {
                endValue = startValue + endValue;
            }
        }
        // Must come before the speed step, because it may set distanceOverride.
        if (prepare) prepare(*this);
        if (speedBased) {
            // A speed-based tween keeps its speed in duration until now: distance 10 at speed 5
            // becomes 2 seconds.
            const float speed = duration;
            const float distance =
                distanceOverride >= 0.f ? distanceOverride : TweenDistance(startValue, endValue);
            duration = speed > 0.f ? distance / speed : 0.f;
        }
    }

    void Apply(int loopIndex, double position) override {
        if (TargetDestroyed()) {
            Kill(false);
            return;
        }
        // A zero duration counts as the end of the loop.
        float t = duration > 0.f ? static_cast<float>(position / duration) : 1.f;
        // Mirrored before easing, so odd loops retrace the same curve backwards.
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.f - t;
        const float eased = Easing::Evaluate(ease, t);
        const T value = curve ? curve(*this, eased, loopIndex) : Blend(eased, loopIndex);
        if (setter) setter(value);
    }
};

}  // namespace engine::detail
