/*
 * Models playback as a phase and two times on one clock: `clock` runs from Play, and `liveUntil`
 * is when the last particle dies. Play, Stop, Pause and Clear reach one system or its subtree
 * through ForEach and change the state at once. Advance, called by the service, moves the clock,
 * extends `liveUntil` while emitting and ends the phases.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystemService.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* s : GetComponentsInChildren<ParticleSystem>(true)) fn(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.phase != Phase::Stopped) s.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // The minimum ends the living particles now without reviving ones already dead. A fading
        // system has nothing more to come, so it stops.
        s.liveUntil = std::min(s.liveUntil, s.clock);
        if (s.phase == Phase::Fading) s.ToStopped();
    });
}

float ParticleSystem::time() const {
    const double t = std::max(0.0, clock - startDelay);
    if (duration <= 0.f) return 0.f;
    // With a delay of 1 and a duration of 5, clock 8 gives 2 when looping and 5 when not.
    if (looping) return static_cast<float>(std::fmod(t, static_cast<double>(duration)));
    return static_cast<float>(std::min(t, static_cast<double>(duration)));
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps phase and clock, so a system paused while fading goes on fading.
    if (paused) {
        paused = false;
        if (phase != Phase::Stopped) return;
    }
    if (phase == Phase::Emitting) return;
    // A new cycle; particles still fading from the last one live on.
    liveUntil = std::max(0.0, liveUntil - clock);
    // The life left was taken above, before this reset: clock 6 and `liveUntil` 9 leave 3 seconds
    // on the new clock.
    clock = 0.0;
    phase = Phase::Emitting;
    // Counting starts with the next frame, like a seconds wait begun in this one.
    playedFrame = Time::frameCount();
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    paused = false;
    // With nothing alive, as during the start delay, there is nothing to fade and the system stops
    // at once.
    if (behavior == StopBehavior::StopEmittingAndClear || clock >= liveUntil) {
        ToStopped();
    } else if (phase == Phase::Emitting) {
        phase = Phase::Fading;
    }
}

void ParticleSystem::ToStopped() {
    phase = Phase::Stopped;
    paused = false;
    clock = 0.0;
    liveUntil = 0.0;
}

void ParticleSystem::Advance(float dt) {
    if (phase == Phase::Stopped || paused || playedFrame == Time::frameCount()) return;
    clock += dt;
    if (phase == Phase::Emitting) {
        // Emission is cut at its planned end even when a frame steps past it. With no delay,
        // duration 5 and lifetime 2, a step to 5.1 sets `liveUntil` to 7, not 7.1.
        const double emissionEnd = looping ? clock : std::min(clock, double(startDelay) + duration);
        if (emissionEnabled && emissionEnd > startDelay) {
            liveUntil = std::max(liveUntil, emissionEnd + startLifetime);
        }
        if (!looping && clock >= double(startDelay) + duration) phase = Phase::Fading;
    }
    // Tested after the switch to Fading, so one long frame can end both the emission and the fade.
    if (phase == Phase::Fading && clock >= liveUntil) ToStopped();
}

void ParticleSystem::OnEnable() {
    Runtime::Current().Service<ParticleSystemService>().Add(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Without a current runtime or a service there is no list to leave, but the state is still
    // reset.
    if (Runtime::HasCurrent()) {
        if (auto* service = Runtime::Current().FindService<ParticleSystemService>()) service->Remove(*this);
    }
    ToStopped();
}

}  // namespace engine
