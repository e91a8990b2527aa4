/*
 * Serves the shared clock state to game code, with several reads switching to fixed-step values
 * while `inFixedStep` is set. The setters bound what they store, and no function here advances the
 * clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().unscaledDeltaTime;
}
float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
// The double matters late in a long run: a float at 262144 seconds moves in steps of 0.03125, more
// than a default fixed step of 0.02.
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
double Time::fixedTimeAsDouble() { return state().fixedTime; }
float Time::timeScale() { return state().timeScale; }
// The finite test is needed because std::max(NaN, 0.f) returns NaN. So -2 becomes 0, while NaN or
// infinity becomes 1.
void Time::SetTimeScale(float scale) {
    // Negative or non-finite scales would run time backwards or poison every clock.
    state().timeScale = std::isfinite(scale) ? std::max(scale, 0.f) : 1.f;
}
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(seconds, 0.0001f); }
int Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

}  // namespace engine
