#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// What a cut scene does when its time reaches the end: Hold stays on the last frame (still playing),
// None stops and rewinds, Loop starts over.
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorState { Stopped, Playing, Paused };

// Plays a cut scene of `duration` seconds on the scaled clock. `reachedEnd` is raised once each time the
// time reaches the duration: once for Hold and None, at every turn for Loop.
class CutsceneDirector : public Component {
public:
    double duration = 0.0;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    bool playOnAwake = false;
    Event<> reachedEnd;
    // The scene's bindings to the start of the scene: run by Play when it starts from the stopped state.
    UIEvent<> played;

    // From the current time (0 after Stop); resumes when paused; nothing while playing.
    void Play();
    // Back to time 0, stopped.
    void Stop();
    void Pause();
    double time() const { return playhead; }
    // Setting a time before the end lets a held scene reach the end again.
    void SetTime(double seconds);
    DirectorState state() const { return current; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DirectorService;
    void Advance(float dt);
    void ReachEnd();

    double playhead = 0.0;
    DirectorState current = DirectorState::Stopped;
    bool endRaised = false;
    int playedFrame = -1;
};

}  // namespace engine
