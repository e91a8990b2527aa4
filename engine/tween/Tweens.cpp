/*
 * Builds the ready-made tweens for transforms, UI and sprites, and finds running ones by id or
 * target. Nearly every factory pairs a getter with a setter and passes them to Make, which
 * registers a Tweener with the service; nothing is read or written until the service first steps
 * it. Motions that are not a straight blend (punch, shake, jump, path) add a curve, and those that
 * need the start value for their setup add a prepare step. State that changes while such a tween
 * runs is held in a shared block captured by its lambdas.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Creates a tween and registers it at once. The caller can still set ease, curve or prepare on the
// result, because those are first used when the tween is stepped. Without a target it has no
// lifetime to watch and cannot be found by object.
template <typename T>
std::shared_ptr<detail::Tweener<T>> Make(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         float duration, const Object* target) {
    auto core = std::make_shared<detail::Tweener<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    // A negative duration becomes zero, which reaches the end on the first step after any delay.
    core->duration = std::max(duration, 0.f);
    if (target) {
        core->targetLifetime = target->Lifetime();
        core->targetKey = target;
    }
    TweenService::Get().Add(core);
    return core;
}

// Accessors that read and write through a handle, so nothing touches a destroyed object.
template <typename C, typename T>
std::function<T()> Read(C& object, T (C::*get)() const) {
    // Once the object is gone the getter yields a default value, such as 0 or a zero vector,
    // instead of calling through the pointer.
    return [ref = Ref<C>(&object), get]() -> T { return ref ? (ref.get()->*get)() : T{}; };
}
// Arg is deduced from the member function and kept apart from T, so a setter taking a const
// reference fits a tween that holds the plain value.
template <typename C, typename T, typename Arg>
std::function<void(T)> Write(C& object, void (C::*set)(Arg)) {
    return [ref = Ref<C>(&object), set](T v) {
        if (ref) (ref.get()->*set)(v);
    };
}

// Works on a snapshot from Find, so `act` may kill tweens or run callbacks that add new ones
// without disturbing the loop. The result counts the matches, not the tweens that `act` really
// changed. Find leaves out tweens owned by a sequence, so these are reached only through their
// sequence.
template <typename Select>
int ForEachMatch(Select&& match, const std::function<void(Tween&)>& act) {
    const auto found = TweenService::Get().Find(match);
    for (const auto& core : found) {
        Tween t(core);
        act(t);
    }
    return static_cast<int>(found.size());
}

std::function<bool(const detail::TweenCore&)> ById(std::string_view id) {
    // The view is copied into a string, so the predicate does not depend on the caller's buffer.
    // An empty id matches nothing; otherwise an empty key would select every tween that was left
    // unnamed.
    return [key = std::string(id)](const detail::TweenCore& c) { return !c.id.empty() && c.id == key; };
}
// Compares addresses and does not read the object. Make stores the key from an Object pointer too,
// so both sides are the address of the same base.
std::function<bool(const detail::TweenCore&)> ByTarget(const Object& target) {
    return
        [key = static_cast<const void*>(&target)](const detail::TweenCore& c) { return c.targetKey == key; };
}

// Tweens a single component of the position; axis 0, 1 and 2 are x, y and z.
Tween Axis(Transform& t, int axis, float end, float duration, bool local) {
    auto getter = [ref = Ref<Transform>(&t), axis, local]() -> float {
        if (!ref) return 0.f;
        const Vector3 p = local ? ref->localPosition() : ref->position();
        return p[axis];
    };
    auto setter = [ref = Ref<Transform>(&t), axis, local](float v) {
        if (!ref) return;
        // The whole position is read afresh for each write and only one component is replaced. An
        // x tween and a y tween can therefore run on the same transform together, and other code
        // may move the remaining axes meanwhile.
        Vector3 p = local ? ref->localPosition() : ref->position();
        p[axis] = v;
        local ? ref->SetLocalPosition(p) : ref->SetPosition(p);
    };
    return Tween(Make<float>(getter, setter, end, duration, &t));
}

std::function<Vector3()> PositionGetter(Transform& t, bool local) {
    return local ? Read(t, &Transform::localPosition) : Read(t, &Transform::position);
}
std::function<void(Vector3)> PositionSetter(Transform& t, bool local) {
    return local ? Write<Transform, Vector3>(t, &Transform::SetLocalPosition)
                 : Write<Transform, Vector3>(t, &Transform::SetPosition);
}

// Picks what is blended. Fast blends orientations, FastBeyond360 blends the angles themselves, and
// the two add modes blend an extra turn that is combined with the rotation found at the start.
Tween RotateImpl(Transform& t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(&t);
    switch (mode) {
        // Whole turns are lost here, because the end becomes an orientation: 370 degrees about an
        // axis ends up like 10.
        case RotateMode::Fast: {
            auto getter = local ? Read(t, &Transform::localRotation) : Read(t, &Transform::rotation);
            auto setter = local ? Write<Transform, Quaternion>(t, &Transform::SetLocalRotation)
                                : Write<Transform, Quaternion>(t, &Transform::SetRotation);
            return Tween(Make<Quaternion>(getter, setter, Quaternion::Euler(endEuler), duration, &t));
        }
        // The angles are blended as plain numbers, so going from 0 to 720 about one axis makes two
        // full turns.
        case RotateMode::FastBeyond360: {
            auto getter = local ? Read(t, &Transform::localEulerAngles) : Read(t, &Transform::eulerAngles);
            std::function<void(Vector3)> setter = [ref, local](Vector3 e) {
                if (!ref) return;
                local ? ref->SetLocalEulerAngles(e) : ref->SetEulerAngles(e);
            };
            return Tween(Make<Vector3>(getter, setter, endEuler, duration, &t));
        }
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            break;
    }
    // Shared by the setter and prepare below. It is filled on the first step, not now, so that a
    // delayed tween turns from wherever the object is by then.
    auto start = std::make_shared<Quaternion>();
    const bool worldAxes = mode == RotateMode::WorldAxisAdd;
    // The tweened value is the added turn and not the rotation, so it starts at zero and grows to
    // endEuler.
    auto core = Make<Vector3>([] { return Vector3::zero; },
                              [ref, start, local, worldAxes](Vector3 e) {
                                  if (!ref) return;
                                  const Quaternion turn = Quaternion::Euler(e);
                                  // Quaternion products do not commute. With the turn on the left
                                  // it acts about the outer axes, with the turn on the right about
                                  // the object's own axes. Building on the stored start, not on
                                  // the current rotation, keeps the turns of successive frames
                                  // from piling up.
                                  const Quaternion q = worldAxes ? turn * *start : *start * turn;
                                  local ? ref->SetLocalRotation(q) : ref->SetRotation(q);
                              },
                              endEuler, duration, &t);
    // Startup calls this before the first Apply, so the setter finds the start rotation ready.
    core->prepare = [ref, start, local](detail::Tweener<Vector3>&) {
        if (ref) *start = local ? ref->localRotation() : ref->rotation();
    };
    return Tween(core);
}

// A sine of `vibrato` half waves that fades linearly to nothing at t = 1. Elasticity scales the
// swings to the negative side, so 0 leaves only swings along the punch. With vibrato 2 and
// elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -0.5 * 0.25 = -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
    const float s = std::sin(t * static_cast<float>(std::max(vibrato, 1)) * std::numbers::pi_v<float>);
    return (s < 0.f ? s * elasticity : s) * (1.f - t);
}

// Swings the value around its start and brings it back there. The curve works from its own copy of
// the punch vector, so the tween's end value plays no part in the motion.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Transform& t, Vector3 punch,
            float duration, int vibrato, float elasticity) {
    auto core = Make<Vector3>(std::move(getter), std::move(setter), punch, duration, &t);
    // The wave has its own fade, and a linear ease keeps its swings evenly spaced in time.
    core->ease = Ease::Linear;
    const float e = std::clamp(elasticity, 0.f, 1.f);
    core->curve = [punch, vibrato, e](const detail::Tweener<Vector3>& tw, float eased, int) {
        return tw.startValue + punch * PunchWave(eased, vibrato, e);
    };
    return Tween(core);
}

// Offsets the value from its start by random amounts that fade out. The duration is cut into
// `vibrato` steps, and one random direction is held through each step while its size shrinks.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Transform& t,
            float duration, Vector3 strength, int vibrato) {
    auto core = Make<Vector3>(std::move(getter), std::move(setter), Vector3::zero, duration, &t);
    core->ease = Ease::Linear;
    struct State {
        std::mt19937 rng;
        // No real step is -1, so the first call draws a direction.
        int step = -1;
        Vector3 direction;
    };
    // Each shake takes the next seed, so shakes started together move differently, while the same
    // order of creation gives the same seeds on every run.
    static unsigned seed = 0x5eed;
    auto state = std::make_shared<State>(State{std::mt19937(seed++), -1, Vector3::zero});
    core->curve = [state, strength, vibrato](const detail::Tweener<Vector3>& tw, float eased, int) {
        // Lands exactly on the start value and draws no further direction.
        if (eased >= 1.f) return tw.startValue;
        // With vibrato 10, eased 0.37 falls in step 3, and the direction changes again at 0.4.
        const int step = static_cast<int>(eased * static_cast<float>(std::max(vibrato, 1)));
        // Drawing only when the step changes makes the number of jolts depend on vibrato and not
        // on the frame rate. The generator does not run backwards, so a shake that is rewound
        // takes new directions.
        if (step != state->step) {
            state->step = step;
            std::uniform_real_distribution<float> unit(-1.f, 1.f);
            state->direction = Vector3(unit(state->rng), unit(state->rng), unit(state->rng));
        }
        return tw.startValue + Vector3::Scale(state->direction, strength) * (1.f - eased);
    };
    return Tween(core);
}

// Adds a row of equal arcs in y to the straight move. A count below one is taken as one jump.
Tween JumpImpl(Transform& t, Vector3 end, float power, int numJumps, float duration, bool local) {
    auto core = Make<Vector3>(PositionGetter(t, local), PositionSetter(t, local), end, duration, &t);
    const int jumps = std::max(numJumps, 1);
    core->curve = [power, jumps](const detail::Tweener<Vector3>& tw, float eased, int loop) {
        Vector3 p = tw.Blend(eased, loop);
        // Clamped, so an ease that overshoots may carry the straight part past the end but adds no
        // further arc.
        const float along = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps);
        const float u = along - std::floor(along);
        // This parabola is zero at both ends of a jump and equals `power` in the middle. With 2
        // jumps, eased 0.25 gives u = 0.5 and the full height; eased 0.5 gives u = 0, back on the
        // straight line. At eased 1, u is again 0, so the tween finishes on its end point.
        p.y += 4.f * power * u * (1.f - u);
        return p;
    };
    return Tween(core);
}

// One spline segment from p1 (t = 0) to p2 (t = 1). The outer points only shape it: the tangent at
// p1 is half of p2 - p0, and the next segment starts with the matching tangent, so the pieces join
// smoothly.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

// A path as a polyline of samples with their running lengths, and the length at each waypoint.
struct PathSamples {
    // Runs parallel to lengths. The lengths must not decrease, because At searches them by
    // bisection.
    std::vector<Vector3> points;
    std::vector<float> lengths;
    std::vector<float> waypointLengths;

    // Samples each segment between neighbouring waypoints. A straight segment needs only its end
    // point, a curved one gets `resolution` samples, so 3 waypoints at resolution 10 give 1 + 2 *
    // 10 = 21 points.
    PathSamples(const std::vector<Vector3>& waypoints, PathType type, int resolution) {
        const int steps = type == PathType::Linear ? 1 : std::max(resolution, 1);
        const int n = static_cast<int>(waypoints.size());
        for (int i = 0; i < n; ++i) {
            if (i == 0) {
                Push(waypoints[0]);
                waypointLengths.push_back(0.f);
                continue;
            }
            // The first and last segments lack an outer neighbour, so the indices are clamped and
            // the end waypoint stands in for it.
            const Vector3 p0 = waypoints[static_cast<size_t>(std::max(i - 2, 0))];
            const Vector3 p1 = waypoints[static_cast<size_t>(i - 1)];
            const Vector3 p2 = waypoints[static_cast<size_t>(i)];
            const Vector3 p3 = waypoints[static_cast<size_t>(std::min(i + 1, n - 1))];
            // Starts at 1 because the segment before, or the first waypoint, has already pushed
            // the point at u = 0.
            for (int s = 1; s <= steps; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(steps);
                Push(type == PathType::Linear ? Vector3::LerpUnclamped(p1, p2, u)
                                              : CatmullRom(p0, p1, p2, p3, u));
            }
            // The last sample of a segment is its waypoint, so the running length here is that
            // waypoint's distance from the start.
            waypointLengths.push_back(lengths.back());
        }
    }
    void Push(Vector3 p) {
        // The length is worked out before the point is added, while points.back() is still the
        // previous sample.
        lengths.push_back(points.empty() ? 0.f : lengths.back() + Vector3::Distance(points.back(), p));
        points.push_back(p);
    }
    float total() const { return lengths.empty() ? 0.f : lengths.back(); }
    // Maps a fraction of the length to a point, so equal steps of t cover equal distances along
    // the samples however the waypoints are spaced. For (0,0,0), (3,0,0), (3,4,0) joined straight,
    // the lengths are 0, 3, 7; t = 0.5 gives d = 3.5, which is 0.125 into the second span, or (3,
    // 0.5, 0).
    Vector3 At(float t) const {
        if (points.empty()) return Vector3::zero;
        const float d = std::clamp(t, 0.f, 1.f) * total();
        const auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
        // Covers d = 0 and a path of one point, and keeps i - 1 below from running under zero.
        if (it == lengths.begin()) return points.front();
        if (it == lengths.end()) return points.back();
        const size_t i = static_cast<size_t>(it - lengths.begin());
        const float span = lengths[i] - lengths[i - 1];
        const float u = span > 0.f ? (d - lengths[i - 1]) / span : 1.f;
        return Vector3::LerpUnclamped(points[i - 1], points[i], u);
    }
    // The last waypoint passed at fraction t: at or behind it going forwards, at or ahead of it going back.
    int WaypointAt(float t, bool backwards) const {
        // With waypoint lengths 0, 3, 7, t = 0.5 gives d = 3.5: index 1 going forwards, index 2
        // going back. The small tolerance lets a waypoint count as reached when d lands on it with
        // a rounding error.
        const float d = std::clamp(t, 0.f, 1.f) * total();
        if (backwards) {
            for (size_t i = 0; i < waypointLengths.size(); ++i) {
                if (waypointLengths[i] >= d - 1e-5f) return static_cast<int>(i);
            }
            return static_cast<int>(waypointLengths.size()) - 1;
        }
        int index = 0;
        // The last match wins, so of several waypoints at the same spot the highest index is
        // returned; the backwards search returns the lowest.
        for (size_t i = 0; i < waypointLengths.size(); ++i) {
            if (waypointLengths[i] <= d + 1e-5f) index = static_cast<int>(i);
        }
        return index;
    }
};

// The route starts at the object's own position, which becomes waypoint 0, so the caller's first
// waypoint is reported as index 1.
Tween PathImpl(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
               bool local) {
    auto core = Make<Vector3>(PositionGetter(t, local), PositionSetter(t, local),
                              waypoints.empty() ? Vector3::zero : waypoints.back(), duration, &t);
    struct State {
        std::vector<Vector3> waypoints;
        std::unique_ptr<PathSamples> path;
        int lastWaypoint = -1;
        int lastLoop = -1;
    };
    // std::function needs a copyable callable and the state holds a unique_ptr, so the lambdas
    // share it through a pointer. This also lets the path built by prepare reach the curve.
    auto state = std::make_shared<State>();
    state->waypoints = std::move(waypoints);
    // Sampling waits for the first step, since the starting position is not settled before then.
    core->prepare = [state, type, resolution](detail::Tweener<Vector3>& tw) {
        std::vector<Vector3> all;
        all.push_back(tw.startValue);
        all.insert(all.end(), state->waypoints.begin(), state->waypoints.end());
        state->path = std::make_unique<PathSamples>(all, type, resolution);
        // Startup reads this right after prepare, so a speed-based path is timed by its real
        // length and not by the direct distance to its last point.
        tw.distanceOverride = state->path->total();
    };
    core->curve = [state](const detail::Tweener<Vector3>& tw, float eased, int loop) {
        // A yoyo's odd loops run the path back, so the waypoint just passed is the one ahead.
        const bool backwards = tw.loopType == LoopType::Yoyo && loop % 2 == 1;
        const int waypoint = state->path->WaypointAt(eased, backwards);
        // The curve is called on each apply, so the last index is remembered and a change is
        // reported once. A step that passes several waypoints reports only the one it ends on.
        if (waypoint != state->lastWaypoint || loop != state->lastLoop) {
            const bool changed = waypoint != state->lastWaypoint;
            state->lastWaypoint = waypoint;
            state->lastLoop = loop;
            if (changed && tw.onWaypointChange) {
                // Copied so a callback that replaces itself stays whole while it runs. It is
                // called before the setter, so the object has not yet moved to this step's
                // position.
                const std::function<void(int)> call = tw.onWaypointChange;
                call(waypoint);
            }
        }
        Vector3 p = state->path->At(eased);
        // Each loop is shifted by the offset from path start to path end, so it begins where the
        // one before stopped; loop 2 is moved by twice that offset.
        if (tw.loopType == LoopType::Incremental)
            p += (state->path->At(1.f) - state->path->At(0.f)) * static_cast<float>(loop);
        return p;
    };
    return Tween(core);
}

}  // namespace

// These overloads have no target: no object's end stops them, and they can be found by id but not
// by object. Whatever the lambdas capture must stay valid until the tween is released.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return Tween(Make<float>(std::move(getter), std::move(setter), end, duration, nullptr));
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return Tween(Make<Vector2>(std::move(getter), std::move(setter), end, duration, nullptr));
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return Tween(Make<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr));
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return Tween(Make<Color>(std::move(getter), std::move(setter), end, duration, nullptr));
}

// The getter returns a constant, so the start is `from` whatever onValue has done in the meantime.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = Make<float>([from] { return from; }, std::move(onValue), to, duration, nullptr);
    return Tween(core);
}

// Registered like any tween, so the service steps the sequence itself.
Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenService::Get().Add(core);
    return Sequence(core);
}

// An empty tween whose duration is the wait. With no getter or setter it only passes time, and the
// callback runs as onComplete, so completing the tween early runs it early as well.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = Make<float>(nullptr, nullptr, 0.f, delay, nullptr);
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    core->independentUpdate = ignoreTimeScale;
    return Tween(core);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEachMatch(ById(id), [complete](Tween& t) { t.Kill(complete); });
}
// Numeric ids are matched as text, so 7 and "7" name the same tweens.
int Tweens::Kill(int id, bool complete) { return Kill(std::to_string(id), complete); }
int Tweens::Kill(const Object& target, bool complete) {
    return ForEachMatch(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::Complete(std::string_view id) {
    return ForEachMatch(ById(id), [](Tween& t) { t.Complete(); });
}
int Tweens::Complete(const Object& target) {
    return ForEachMatch(ByTarget(target), [](Tween& t) { t.Complete(); });
}
// Reaches the top-level tweens, sequences among them, that exist when it is called; tweens made by
// a callback during the call are left running.
int Tweens::KillAll(bool complete) {
    return ForEachMatch([](const detail::TweenCore&) { return true; },
                        [complete](Tween& t) { t.Kill(complete); });
}
// Paused tweens count too, as do finished ones kept by switching auto-kill off, because Find only
// leaves out killed and owned tweens.
bool Tweens::IsTweening(std::string_view id) { return !TweenService::Get().Find(ById(id)).empty(); }
bool Tweens::IsTweening(const Object& target) { return !TweenService::Get().Find(ByTarget(target)).empty(); }
int Tweens::ActiveCount() { return static_cast<int>(TweenService::Get().ActiveCount()); }

// Tweens all three axes as one value, so it overwrites what a single-axis tween on the same
// transform writes.
Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    return Tween(Make<Vector3>(PositionGetter(t, false), PositionSetter(t, false), end, duration, &t));
}
Tween Tweens::MoveX(Transform& t, float end, float duration) { return Axis(t, 0, end, duration, false); }
Tween Tweens::MoveY(Transform& t, float end, float duration) { return Axis(t, 1, end, duration, false); }
Tween Tweens::MoveZ(Transform& t, float end, float duration) { return Axis(t, 2, end, duration, false); }
Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    return Tween(Make<Vector3>(PositionGetter(t, true), PositionSetter(t, true), end, duration, &t));
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) { return Axis(t, 0, end, duration, true); }
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) { return Axis(t, 1, end, duration, true); }
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) { return Axis(t, 2, end, duration, true); }

Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    return Tween(Make<Vector3>(Read(t, &Transform::localScale),
                               Write<Transform, Vector3>(t, &Transform::SetLocalScale), end, duration, &t));
}
Tween Tweens::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}

Tween Tweens::Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateImpl(t, endEuler, duration, mode, false);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateImpl(t, endEuler, duration, mode, true);
}
// Takes the end as an orientation and blends as RotateMode::Fast does, without the step through
// Euler angles.
Tween Tweens::RotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Tween(Make<Quaternion>(Read(t, &Transform::rotation),
                                  Write<Transform, Quaternion>(t, &Transform::SetRotation), end, duration,
                                  &t));
}
Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Tween(Make<Quaternion>(Read(t, &Transform::localRotation),
                                  Write<Transform, Quaternion>(t, &Transform::SetLocalRotation), end,
                                  duration, &t));
}

Tween Tweens::Jump(Transform& t, Vector3 end, float power, int numJumps, float duration) {
    return JumpImpl(t, end, power, numJumps, duration, false);
}
Tween Tweens::LocalJump(Transform& t, Vector3 end, float power, int numJumps, float duration) {
    return JumpImpl(t, end, power, numJumps, duration, true);
}

// Works on the local position, so a parent that moves meanwhile carries the punch along.
Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(PositionGetter(t, true), PositionSetter(t, true), t, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(Read(t, &Transform::localScale), Write<Transform, Vector3>(t, &Transform::SetLocalScale), t,
                 punch, duration, vibrato, elasticity);
}
// The punch is added to the local Euler angles read at the start, and each component swings by
// itself.
Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    std::function<void(Vector3)> setter = [ref = Ref<Transform>(&t)](Vector3 e) {
        if (ref) ref->SetLocalEulerAngles(e);
    };
    return Punch(Read(t, &Transform::localEulerAngles), setter, t, punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato) {
    return Shake(PositionGetter(t, true), PositionSetter(t, true), t, duration, strength, vibrato);
}
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato);
}
// Strength is in the units of the Euler angles and is given per axis; a zero component leaves that
// axis still.
Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato) {
    std::function<void(Vector3)> setter = [ref = Ref<Transform>(&t)](Vector3 e) {
        if (ref) ref->SetLocalEulerAngles(e);
    };
    return Shake(Read(t, &Transform::localEulerAngles), setter, t, duration, strength, vibrato);
}
Tween Tweens::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato) {
    return Shake(Read(t, &Transform::localScale), Write<Transform, Vector3>(t, &Transform::SetLocalScale), t,
                 duration, strength, vibrato);
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution) {
    return PathImpl(t, std::move(waypoints), duration, type, resolution, false);
}
Tween Tweens::LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                        int resolution) {
    return PathImpl(t, std::move(waypoints), duration, type, resolution, true);
}

// Takes the points as they are, with no starting position put in front. The samples are rebuilt on
// each call, so the cost grows with the points and the resolution. No points give the zero vector,
// and one point gives that point.
Vector3 Tweens::PathPoint(const std::vector<Vector3>& points, PathType type, float t, int resolution) {
    return PathSamples(points, type, resolution).At(t);
}

Tween Tweens::AnchorPos(RectTransform& r, Vector2 end, float duration, bool snapping) {
    std::function<void(Vector2)> setter = [ref = Ref<RectTransform>(&r), snapping](Vector2 v) {
        if (!ref) return;
        // Rounding happens only on the way out. The blend continues from unrounded values, so slow
        // moves still progress instead of sticking at one whole number.
        ref->SetAnchoredPosition(snapping ? Vector2(std::round(v.x), std::round(v.y)) : v);
    };
    return Tween(Make<Vector2>(Read(r, &RectTransform::anchoredPosition), setter, end, duration, &r));
}
// The y value is read back at each write, so this can run beside AnchorPosY on the same rect.
Tween Tweens::AnchorPosX(RectTransform& r, float end, float duration) {
    Ref<RectTransform> ref(&r);
    return Tween(Make<float>([ref] { return ref ? ref->anchoredPosition().x : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->SetAnchoredPosition({v, ref->anchoredPosition().y});
                             },
                             end, duration, &r));
}
Tween Tweens::AnchorPosY(RectTransform& r, float end, float duration) {
    Ref<RectTransform> ref(&r);
    return Tween(Make<float>([ref] { return ref ? ref->anchoredPosition().y : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, v});
                             },
                             end, duration, &r));
}
Tween Tweens::SizeDelta(RectTransform& r, Vector2 end, float duration) {
    return Tween(Make<Vector2>(Read(r, &RectTransform::sizeDelta),
                               Write<RectTransform, Vector2>(r, &RectTransform::SetSizeDelta), end, duration,
                               &r));
}

Tween Tweens::Fade(CanvasGroup& group, float end, float duration) {
    Ref<CanvasGroup> ref(&group);
    return Tween(Make<float>([ref] { return ref ? ref->alpha : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->alpha = v;
                             },
                             end, duration, &group));
}
// Writes only the alpha, so the colour channels can be changed by other code meanwhile.
Tween Tweens::Fade(Graphic& graphic, float end, float duration) {
    Ref<Graphic> ref(&graphic);
    return Tween(Make<float>([ref] { return ref ? ref->color.a : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->color.a = v;
                             },
                             end, duration, &graphic));
}
// Writes all four channels, alpha included, so a Fade on the same graphic competes with it and the
// one applied later in the frame shows.
Tween Tweens::ColorTo(Graphic& graphic, Color end, float duration) {
    Ref<Graphic> ref(&graphic);
    return Tween(Make<Color>([ref] { return ref ? ref->color : Color::clear; },
                             [ref](Color v) {
                                 if (ref) ref->color = v;
                             },
                             end, duration, &graphic));
}
// Only the end is held to 0..1; values from an ease that overshoots go to the setter as they come.
Tween Tweens::FillAmount(Image& image, float end, float duration) {
    return Tween(Make<float>(Read(image, &Image::fillAmount),
                             Write<Image, float>(image, &Image::SetFillAmount), std::clamp(end, 0.f, 1.f),
                             duration, &image));
}
Tween Tweens::Fade(SpriteRenderer& renderer, float end, float duration) {
    Ref<SpriteRenderer> ref(&renderer);
    return Tween(Make<float>([ref] { return ref ? ref->color.a : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->color.a = v;
                             },
                             end, duration, &renderer));
}
// Reads the colour on the first step, so a change made during the delay becomes the start of the
// blend.
Tween Tweens::ColorTo(SpriteRenderer& renderer, Color end, float duration) {
    Ref<SpriteRenderer> ref(&renderer);
    return Tween(Make<Color>([ref] { return ref ? ref->color : Color::clear; },
                             [ref](Color v) {
                                 if (ref) ref->color = v;
                             },
                             end, duration, &renderer));
}

}  // namespace engine
