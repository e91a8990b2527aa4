#pragma once

#include "engine/core/Component.h"

namespace engine {

// An effect's playback as state: no particles are simulated, only when the last one emitted would die.
// It emits from `startDelay` for `duration` seconds of scaled time (over and over when looping); each
// particle lives `startLifetime`. Stopping the emission lets the living particles fade, so the system
// counts as playing until they are gone. Deactivating its object stops and clears it; playOnAwake plays
// it again on each activation.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmittingAndClear, StopEmitting };
    // Read by a renderer once one draws; headless it changes nothing.
    enum class CullingMode { Automatic, PauseAndCatchup, Pause, AlwaysSimulate };

    float duration = 5.f;
    bool looping = true;
    float startDelay = 0.f;
    float startLifetime = 5.f;
    bool playOnAwake = true;
    CullingMode cullingMode = CullingMode::Automatic;
    // Set by whoever culls effects by distance, for the drawing to read.
    bool culledByDistance = false;
    // The emission module: off, a playing system emits nothing.
    bool emissionEnabled = true;

    // `withChildren` applies the call to every particle system below this object too, inactive included.
    // Play resumes a paused system and restarts the emission of a fading one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Kills the living particles; the emission goes on.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return phase != Phase::Stopped && !paused; }
    bool isEmitting() const { return phase == Phase::Emitting && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return phase == Phase::Stopped; }
    // Living particles, or more to come.
    bool IsAlive() const { return phase == Phase::Emitting || clock < liveUntil; }
    // Seconds into the current emission cycle (0 during the start delay).
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystemService;
    enum class Phase { Stopped, Emitting, Fading };

    template <typename Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void ToStopped();
    void Advance(float dt);

    Phase phase = Phase::Stopped;
    bool paused = false;
    double clock = 0.0;      // seconds since Play, on the system's own clock
    double liveUntil = 0.0;  // when the last particle emitted dies, on the same clock
    int playedFrame = -1;
};

}  // namespace engine
